#pragma once
// THullSpecs: the hulls each race may build. TRUEHULL.DAT lists up to 20 hull numbers
// per race; each non-empty slot becomes one entry holding its HULLSPEC.DAT record.
// Every race keeps a current hull, stepped through its own entries with wrap-around.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "UFieldCodes.h"
#include "USpec.h"

inline constexpr int kRaceCount = 11;
inline constexpr int kSlotCount = 20;
inline constexpr int kHullRecordSize = 60;
inline constexpr int kHullNameWidth = 30;
// Where a hull record holds its picture number and each of its fields.
inline constexpr int kHullPictureOffset = 30;
inline constexpr TFieldOffsets kHullFieldOffsets = FieldOffsets({{kTritanium, 34},
                                                                 {kDuranium, 36},
                                                                 {kMolybdenum, 38},
                                                                 {kFuel, 40},
                                                                 {kCrew, 42},
                                                                 {kEngines, 44},
                                                                 {kMass, 46},
                                                                 {kTechLevel, 48},
                                                                 {kCargo, 50},
                                                                 {kFighterBays, 52},
                                                                 {kTorpLaunchers, 54},
                                                                 {kBeamMounts, 56},
                                                                 {kCost, 58}});

struct THullEntry {
  std::int8_t race;
  std::int16_t hullNumber;
  std::array<std::uint8_t, kHullRecordSize> record;  // zero where the file had nothing
};

// The two special-ability texts of a hull (Windows-1252), empty where it has none.
using TSpecials = std::pair<std::string, std::string>;

class THullSpecs : public TSpecs {
 public:
  // Stores the directory and reads TRUEHULL.DAT at once.
  explicit THullSpecs(std::string directory);

  // Opens HULLSPEC.DAT and builds one entry per non-empty slot; each race's current
  // hull is the entry of its slot 0 (none when that slot is empty).
  bool Open() override;
  int Count() const override { return static_cast<int>(entries_.size()); }

  // The current hull's 30 name bytes as stored, or the error text.
  virtual std::string GetHullName(int race) const;
  // The current hull's picture number; hulls 104 and 105 with picture 33 use 152 and 153.
  virtual std::int16_t GetHullPicture(int race) const;
  // Field codes 1..13 of the current hull's record, 17 its hull number; -1 for any other
  // code, 0 while the race has no current hull.
  virtual std::int16_t GetHullField(int race, int code) const;

  // Fills TrueHull from TRUEHULL.DAT; elements that cannot be read stay 0.
  void LoadTrueHull();
  void NextHull(int race);
  void PrevHull(int race);
  // Makes an entry of the race its current hull; false, changing nothing, for another's.
  bool SetCurrentHull(int race, int entry);
  TSpecials GetSpecials(int race) const;

  // TrueHull[slot][race] as read from TRUEHULL.DAT.
  std::int16_t TrueHull(int slot, int race) const { return trueHull_[slot][race]; }
  // Index of the race's current entry, or -1 while it has none.
  int CurrentHull(int race) const;
  const THullEntry& Entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  // The name bytes and field codes of any entry, as GetHullName and GetHullField give
  // them for a race's current one.
  std::string EntryName(int index) const;
  std::int16_t EntryField(int index, int code) const;

 private:
  const THullEntry* Current(int race) const;
  // The records of the given ascending, distinct hull numbers, one after another.
  std::vector<std::uint8_t> ReadNamedRecords(std::span<const std::int16_t> hulls);
  void StepHull(int race, int direction);

  std::array<std::array<std::int16_t, kRaceCount>, kSlotCount> trueHull_{};
  std::vector<THullEntry> entries_;
  std::array<int, kRaceCount> currentHull_;
};

// The special abilities that go with a hull number, whatever the race.
TSpecials SpecialsOfHull(int hullNumber);
