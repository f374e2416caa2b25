#pragma once
// The numbering of record fields that every catalogue query takes, and the tables that
// say where each field lies in a catalogue's records.

#include <array>
#include <cstddef>
#include <initializer_list>

enum TFieldCode : int {
  kTritanium = 1,
  kDuranium = 2,
  kMolybdenum = 3,
  kFuel = 4,
  kCrew = 5,
  kEngines = 6,
  kMass = 7,
  kTechLevel = 8,
  kCargo = 9,
  kFighterBays = 10,
  kTorpLaunchers = 11,
  kBeamMounts = 12,
  kCost = 13,
  kKillPower = 14,
  kExplosivePower = 15,
  kLauncherCost = 16,
  kHullNumber = 17,
};
inline constexpr int kLastFieldCode = kHullNumber;

// Byte offset of each field code's little-endian 16-bit value in a record; -1 where the
// record has no such field.
using TFieldOffsets = std::array<int, kLastFieldCode + 1>;

struct TFieldAt {
  int code;
  int offset;
};

// A field-offset table from the fields a record has; every other code gets -1.
constexpr TFieldOffsets FieldOffsets(std::initializer_list<TFieldAt> fields) {
  TFieldOffsets offsets{};
  offsets.fill(-1);
  for (const TFieldAt& field : fields) offsets[static_cast<std::size_t>(field.code)] = field.offset;
  return offsets;
}
