#pragma once
// Finding the game's files inside a directory. Files copied from other systems are
// often renamed to lower case, so a name is looked up exactly first and then without
// regard to ASCII case.

#include <optional>
#include <string>

// dir + "/" + name, unchanged otherwise (a trailing separator on dir is kept, doubling it).
std::string JoinPath(const std::string& dir, const std::string& name);

// The path of the directory entry called name inside dir (of any kind, directories
// included), or nothing when there is none under either spelling.
std::optional<std::string> FindEntry(const std::string& dir, const std::string& name);

// The path to open for name inside dir: the entry FindEntry finds, else the exact path.
std::string EntryPath(const std::string& dir, const std::string& name);

// True when path names a regular file (after following links); a directory, a device
// or a pipe in place of a data file is treated like a missing file.
bool IsRegularFile(const std::string& path);
