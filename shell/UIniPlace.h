#pragma once
// Where brennic.ini is kept. Beside the program when that file can be created or written
// there, as a copy unpacked into a directory of its own has always done; otherwise (an
// installed copy whose directory belongs to another user) in the user's configuration
// directory, where later starts find it again.

#include <QString>

// True when fileName can be created or replaced by an atomic write: its directory exists
// and may be written, and the file, where it exists, is a regular file that may be written.
bool CanWriteFile(const QString& fileName);

// The brennic.ini to use: the one in programDir when it can be written or when no
// configuration directory is known (empty configDir); else the one in configDir, which
// is created when missing. Where neither can be written, the first write fails and
// names the file in the user's configuration directory.
QString IniFilePath(const QString& programDir, const QString& configDir);
