#pragma once
// Shared by the catalogue fuzzers: a private data directory the input is written into,
// and routines that call every query and step operation of a catalogue.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogues/UComponentSpecs.h"
#include "catalogues/UHulSpec.h"

// The directory the fuzzer writes its files into, made once per process.
inline const std::string& FuzzDir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "brennic-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    SetWarningHandler([](const std::string&) {});  // warnings are expected here
    return pattern;
  }();
  return dir;
}

inline void WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream file(FuzzDir() + "/" + name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Every query of the current record and every step, over the whole catalogue and past
// both ends; answers are folded into a value so nothing is optimised away.
inline std::int64_t ExerciseComponent(TComponentSpecs& specs) {
  std::int64_t sum = 0;
  const int steps = std::min(specs.Count(), 200) + 2;
  for (int step = 0; step < steps; ++step) {
    sum += static_cast<std::int64_t>(specs.GetName().size());
    for (int code = -1; code <= kLastFieldCode + 1; ++code) sum += specs.GetField(code);
    specs.Next();
  }
  for (int step = 0; step < 3; ++step) specs.Previous();
  return sum + specs.Cursor();
}

inline std::int64_t ExerciseHulls(THullSpecs& hulls) {
  std::int64_t sum = 0;
  for (int race = -1; race <= kRaceCount; ++race) {
    for (int step = 0; step < kSlotCount + 2; ++step) {
      sum += static_cast<std::int64_t>(hulls.GetHullName(race).size());
      sum += hulls.GetHullPicture(race);
      for (int code = -1; code <= kLastFieldCode + 1; ++code) sum += hulls.GetHullField(race, code);
      const TSpecials specials = hulls.GetSpecials(race);
      sum += static_cast<std::int64_t>(specials.first.size() + specials.second.size());
      if (step % 3 == 2) {
        hulls.PrevHull(race);
      } else {
        hulls.NextHull(race);
      }
    }
  }
  return sum + hulls.Cursor();
}
