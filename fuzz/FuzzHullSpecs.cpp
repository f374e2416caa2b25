// Fuzzes the hull reader: the input's first 440 bytes (or fewer) are TRUEHULL.DAT, the
// rest HULLSPEC.DAT.

#include "FuzzSupport.h"
#include "catalogues/UHulSpec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kTrueHullSize = 2 * kSlotCount * kRaceCount;
  const std::size_t split = std::min(size, kTrueHullSize);
  WriteFuzzFile("TRUEHULL.DAT", data, split);
  WriteFuzzFile("HULLSPEC.DAT", data + split, size - split);
  THullSpecs hulls(FuzzDir());
  if (hulls.Open()) ExerciseHulls(hulls);
  return 0;
}
