#pragma once
// Where brennic.ini is kept. Beside the program when that file can be created or written
// there, as a copy unpacked into a directory of its own has always done; otherwise (an
// installed copy whose directory belongs to another user) in the user's configuration
// directory, where later starts find it again. An installed copy, whose program directory
// the install marks, always keeps it in the user's configuration directory, whoever runs
// it: nothing is ever written into an installed program directory.

#include <QString>

// The file that the install rules, and nothing else, put into the program directory.
inline constexpr char kInstalledMark[] = "brennic20.installed";

// True when programDir holds the install's mark.
bool IsInstalledCopy(const QString& programDir);

// True when fileName can be created or replaced by an atomic write: its directory exists
// and may be written, and the file, where it exists, is a regular file that may be written.
bool CanWriteFile(const QString& fileName);

// The brennic.ini to use. For a copy that is not installed: the one in programDir when it
// can be written or when no configuration directory is known (empty configDir). Otherwise
// the one in configDir, which is created when missing; where it cannot be written either,
// the first write fails and names it. An installed copy with no configuration directory
// known gets an empty name: its settings are never written, each write fails.
QString IniFilePath(const QString& programDir, const QString& configDir);

// The file IniFilePath names, found without creating anything: for reading.
QString IniFilePlace(const QString& programDir, const QString& configDir);
