// Fuzzes the loadout arithmetic with any 16-bit values a data file could hold and any
// counts the sheet's boxes could pass.

#include <cstddef>
#include <cstdint>

#include "loadout/ULoadout.h"

namespace {

// Reads the next little-endian 16-bit value, 0 past the end of the input.
struct TReader {
  const std::uint8_t* data;
  std::size_t size;
  std::int64_t Next() {
    if (size < 2) return 0;
    const auto value = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    data += 2;
    size -= 2;
    return value;
  }
  TResources Part() { return {Next(), Next(), Next(), Next(), Next()}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TReader in{data, size};
  TLoadout loadout;
  loadout.hull.part = in.Part();
  loadout.hull.engines = in.Next();
  loadout.hull.beamMounts = in.Next();
  loadout.hull.launchers = in.Next();
  loadout.hull.fighterBays = in.Next();
  loadout.engine = in.Part();
  loadout.beam = in.Part();
  loadout.torpedo.launcher = in.Part();
  loadout.torpedo.torpedoCost = in.Next();
  loadout.torpedo.techLevel = in.Next();
  loadout.beams = in.Next();
  loadout.launchers = in.Next();
  loadout.ordnance = in.Next();
  loadout.fuel = in.Next();
  loadout.cargo = in.Next();
  loadout.race = static_cast<int>(in.Next() % 11);
  const TLoadoutTotals totals = ComputeTotals(loadout);
  const TMinefield field = Minefield(loadout.ordnance, loadout.torpedo, loadout.race);
  // The radius never exceeds its cap and is never negative; the carried load is the sum
  // of its parts (checking it keeps the totals from being optimised away).
  if (field.radius < 0 || field.radius > 150) __builtin_trap();
  if (totals.fuelCargo != loadout.fuel + loadout.cargo + loadout.ordnance) __builtin_trap();
  return 0;
}
