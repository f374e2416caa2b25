#pragma once
// Checking a data directory for the five game files and loading them into the four
// catalogues. Plain C++, so tests, fuzzers and benchmarks can drive it alone.

#include <array>
#include <string>
#include <string_view>

// The five files of a data set, in the order they are looked for.
inline constexpr std::array<std::string_view, 5> kDataFiles = {
    "HULLSPEC.DAT", "TRUEHULL.DAT", "ENGSPEC.DAT", "BEAMSPEC.DAT", "TORPSPEC.DAT"};

// The first of the five names, in order, that dir holds no entry of (a directory
// counts as an entry); the names after it are not looked up. Empty when all are there.
std::string_view FirstMissingDataFile(const std::string& dir);

// True when dir holds an entry of each of the five names.
bool CheckDataFiles(const std::string& dir);

// The directory a data set is looked for in: dir, or the present working directory
// when dir is empty.
std::string DataDirOrWorkingDir(const std::string& dir);

// Creates and opens the catalogues in the order hull, beam, torpedo, engine. On
// success all four are alive; on failure none is (those made are destroyed in reverse
// order). The four are published together once all are open, so nothing sees a
// part of a data set. An empty dir means the present working directory.
bool LoadDataSet(const std::string& dir);

// Destroys the four catalogues, engine first.
void ReleaseDataSet();
