/*
 * Builds the hull catalogue from two files. TRUEHULL.DAT, read by the constructor, gives each race
 * 20 slots of hull numbers; Open then reads only the HULLSPEC.DAT records those slots name and
 * copies one into an entry per non-empty slot, in race and then slot order. Each race's current
 * hull is an index into those entries, moved by StepHull or SetCurrentHull; Open and StepHull also
 * move the base cursor, SetCurrentHull does not. Special abilities come from a fixed table keyed
 * by hull number alone.
 */
#include "UHulSpec.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "UFieldCodes.h"
#include "UFileLookup.h"
#include "UGameText.h"

namespace {

// Races are 0 to 10.
bool ValidRace(int race) {
  return race >= 0 && race < kRaceCount;
}

struct TSpecialRow {
  std::initializer_list<int> hulls;
  const char* first;
  const char* second;
};

// Texts in Windows-1252 bytes: \272 is the ordinal sign, \355 an i with an acute accent.
const TSpecialRow kSpecials[] = {
    {{3}, "Calienta planetas hasta los 50\272C", ""},
    {{7}, "Rayo Tachyon (Anti-Cloak)", ""},
    {{8}, "Enfr\355a planetas hasta los 50\272C", ""},
    {{9, 84}, "Bioscanner", ""},
    {{96}, "Bioscanner", "Generador de combustible"},
    {{21, 22, 25, 26, 27, 28, 29, 31, 32, 33, 36, 38, 43, 47}, "Cloak", ""},
    {{44, 45, 46}, "Cloak", "Gravitronic"},
    {{39, 41}, "GLORY", ""},
    {{42}, "Casino", ""},
    {{51, 77, 87}, "Hyperdrive", ""},
    {{56}, "Chunnel", ""},
    {{64}, "Calienta planets hasta los 100\272C", ""},
    {{69}, "Asalto Imperial", ""},
    {{97, 104}, "Refiner\355a (mineral -> fuel)", ""},
    {{105}, "Alquimia (supp. -> mineral)", ""},
};

}  // namespace

// Rows are scanned in order and the first row listing the hull wins; an unlisted hull gives two
// empty strings.
TSpecials SpecialsOfHull(int hullNumber) {
  for (const TSpecialRow& row : kSpecials) {
    for (int hull : row.hulls) {
      if (hull == hullNumber) return {row.first, row.second};
    }
  }
  return {};
}

THullSpecs::THullSpecs(std::string directory) : TSpecs(std::move(directory)) {
  SetFileName("HULLSPEC.DAT");
  currentHull_.fill(-1);
  LoadTrueHull();
}

void THullSpecs::LoadTrueHull() {
  TRegularFile file;
  if (!file.Open(EntryPath(Directory(), "TRUEHULL.DAT"))) return;
  // 2 × 20 × 11 = 440 bytes: twenty 16-bit numbers per race.
  const std::string bytes = file.Read(2 * kSlotCount * kRaceCount);
  // Elements the file does not hold completely stay 0: empty slots.
  for (int race = 0; race < kRaceCount; ++race) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // Race r occupies bytes 40r to 40r + 39; race 2, slot 3 is at offset 86. The array is
      // indexed slot first, the file race first.
      const auto offset = static_cast<std::size_t>(40 * race + 2 * slot);
      if (offset + 2 <= bytes.size()) {
        trueHull_[slot][race] = ReadInt16(reinterpret_cast<const std::uint8_t*>(&bytes[offset]));
      }
    }
  }
}

// Hull numbers count from 1. For {3, 4, 5, 9}: one 180-byte read at offset 120 fills bytes 0 to
// 179, then hull 9 is read at offset 480 into bytes 180 to 239; bytes the file lacks stay 0.
std::vector<std::uint8_t> THullSpecs::ReadNamedRecords(std::span<const std::int16_t> hulls) {
  std::vector<std::uint8_t> records(hulls.size() * kHullRecordSize);
  for (std::size_t first = 0; first < hulls.size();) {
    std::size_t end = first + 1;
    while (end < hulls.size() && hulls[end] == hulls[end - 1] + 1) ++end;
    ReadAt(static_cast<std::uint64_t>(hulls[first] - 1) * kHullRecordSize,
           std::span(records).subspan(first * kHullRecordSize, (end - first) * kHullRecordSize));
    first = end;
  }
  return records;
}

bool THullSpecs::Open() {
  if (!TSpecs::Open()) return false;
  // Only the records the slots name are read, each once; a run of consecutive records is
  // one read, since every read is a system call and the slots mostly name runs.
  std::vector<std::int16_t> hulls;
  for (const auto& slot : trueHull_) {
    std::copy_if(slot.begin(), slot.end(), std::back_inserter(hulls),
                 [](std::int16_t hull) { return hull > 0; });
  }
  // Sorting and removing duplicates gives ReadNamedRecords its ascending, distinct input and lets
  // lower_bound find each hull's place below.
  std::sort(hulls.begin(), hulls.end());
  hulls.erase(std::unique(hulls.begin(), hulls.end()), hulls.end());
  const std::vector<std::uint8_t> records = ReadNamedRecords(hulls);
  for (int race = 0; race < kRaceCount; ++race) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const std::int16_t hull = trueHull_[slot][race];
      if (hull <= 0) continue;
      THullEntry entry{static_cast<std::int8_t>(race), hull, {}};
      // Every positive slot value is in hulls, so lower_bound lands on its exact position.
      const auto index = static_cast<std::size_t>(
          std::lower_bound(hulls.begin(), hulls.end(), hull) - hulls.begin());
      std::copy_n(records.begin() + static_cast<std::ptrdiff_t>(index * kHullRecordSize),
                  kHullRecordSize, entry.record.begin());
      entries_.push_back(entry);
      // The base cursor ends on the last entry built.
      SetCursor(Count() - 1);
      // Only slot 0 sets the current hull; a race whose slot 0 is empty has none (-1) until
      // stepped.
      if (slot == 0) currentHull_[race] = Count() - 1;
    }
  }
  return true;
}

int THullSpecs::CurrentHull(int race) const {
  return ValidRace(race) ? currentHull_[race] : -1;
}

const THullEntry* THullSpecs::Current(int race) const {
  const int index = CurrentHull(race);
  return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)];
}

std::string THullSpecs::GetHullName(int race) const {
  const int index = CurrentHull(race);
  return index < 0 ? std::string(kErrorText) : EntryName(index);
}

std::string THullSpecs::EntryName(int index) const {
  const THullEntry& entry = Entry(index);
  return std::string(reinterpret_cast<const char*>(entry.record.data()), kHullNameWidth);
}

std::int16_t THullSpecs::GetHullPicture(int race) const {
  const THullEntry* entry = Current(race);
  if (entry == nullptr) return 0;
  const std::int16_t picture = ReadInt16(&entry->record[kHullPictureOffset]);
  // Only picture 33 on hulls 104 and 105 is remapped; any other picture is returned unchanged.
  if (picture == 33 && entry->hullNumber == 104) return 152;
  if (picture == 33 && entry->hullNumber == 105) return 153;
  return picture;
}

std::int16_t THullSpecs::GetHullField(int race, int code) const {
  const int index = CurrentHull(race);
  // A race without a current hull gets 0 here, where EntryField would give -1 for a bad code.
  return index < 0 ? 0 : EntryField(index, code);
}

std::int16_t THullSpecs::EntryField(int index, int code) const {
  const THullEntry& entry = Entry(index);
  // The hull number is not in the record; it comes from the entry.
  if (code == kHullNumber) return entry.hullNumber;
  if (code < 0 || code > kLastFieldCode) return -1;
  const int offset = kHullFieldOffsets[static_cast<std::size_t>(code)];
  if (offset < 0) return -1;
  return ReadInt16(&entry.record[static_cast<std::size_t>(offset)]);
}

void THullSpecs::StepHull(int race, int direction) {
  const int count = Count();
  if (!ValidRace(race) || count == 0) return;
  int index = currentHull_[race];
  // A race without a current hull starts its search at the first (or last) entry.
  if (index < 0) index = direction > 0 ? count - 1 : 0;
  // One full pass at most: a race with no entries keeps what it had.
  for (int step = 0; step < count; ++step) {
    // Adding count keeps a backward step non-negative: from 0 with direction -1 it gives 4.
    index = (index + direction + count) % count;
    // Entries of other races are skipped.
    if (entries_[static_cast<std::size_t>(index)].race == race) {
      SetCursor(index);
      currentHull_[race] = index;
      return;
    }
  }
}

void THullSpecs::NextHull(int race) {
  StepHull(race, +1);
}
void THullSpecs::PrevHull(int race) {
  StepHull(race, -1);
}

bool THullSpecs::SetCurrentHull(int race, int entry) {
  // The range checks come first, so Entry is only reached with a valid index.
  if (!ValidRace(race) || entry < 0 || entry >= Count() || Entry(entry).race != race) return false;
  currentHull_[race] = entry;
  return true;
}

TSpecials THullSpecs::GetSpecials(int race) const {
  const THullEntry* entry = Current(race);
  if (entry == nullptr) return {};
  // Specials depend only on the hull number, not on the race.
  return SpecialsOfHull(entry->hullNumber);
}
