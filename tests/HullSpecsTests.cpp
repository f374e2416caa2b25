// The hull catalogue: entries per race slot, current hulls, stepping, fields, specials.

#include <gtest/gtest.h>

#include <vector>

#include "Fixture.h"
#include "catalogues/UFieldCodes.h"
#include "catalogues/UHulSpec.h"

namespace {

// HULLSPEC.DAT with hulls 1..count; hull n has picture n, tech level n, cost 100 + n.
TBytes Hulls(int count) {
  std::vector<TBytes> records;
  for (int n = 1; n <= count; ++n) {
    // Records go in hull-number order, so hull n starts at byte (n - 1) times the record size; the
    // layout test below relies on this.
    records.push_back(HullRecord("Hull " + std::to_string(n),
                                 {n, 0, 1, 2, 3, 4, 5, 6, 7, n, 9, 10, 11, 12, 100 + n}));
  }
  return Concat(records);
}

// Each test's warnings are collected, and the handler is cleared in TearDown so that no later code
// writes into this fixture's vector after it is gone.
class HullSpecsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWarningHandler([this](const std::string& text) { warnings.push_back(text); });
  }
  void TearDown() override { SetWarningHandler(nullptr); }

  // Writes both files, then builds and opens the catalogue. The fixture owns it, so the returned
  // reference lasts for the whole test. The default of 20 hulls covers every hull number the slot
  // rows name.
  THullSpecs& Load(const std::vector<std::vector<int>>& rows, int hullCount = 20) {
    dir.Write("HULLSPEC.DAT", Hulls(hullCount));
    dir.Write("TRUEHULL.DAT", TrueHull(rows));
    hulls = std::make_unique<THullSpecs>(dir.Path());
    EXPECT_TRUE(hulls->Open());
    return *hulls;
  }

  TTempDir dir;
  std::vector<std::string> warnings;
  std::unique_ptr<THullSpecs> hulls;
};

// The race's current hull number, read through the same field call as any other field.
int Current(const THullSpecs& h, int race) {
  return h.GetHullField(race, kHullNumber);
}

TEST_F(HullSpecsTest, FieldsOfTheCurrentHull) {
  dir.Write("HULLSPEC.DAT",
            HullRecord("Ferry", {33, 999, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, -58}));
  dir.Write("TRUEHULL.DAT", TrueHull({{1}}));
  THullSpecs h(dir.Path());
  ASSERT_TRUE(h.Open());
  // Index 0 is never checked. Codes 1 to 13 read the fields after the picture and the unused
  // value, in file order, so code 1 gives 34, not 33 or 999.
  const int expected[] = {0, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, -58};
  for (int code = 1; code <= 13; ++code) EXPECT_EQ(h.GetHullField(0, code), expected[code]);
  EXPECT_EQ(h.GetHullField(0, kHullNumber), 1);
  EXPECT_EQ(h.GetHullPicture(0), 33);
  // The name comes back at its full 30-byte width, padded with blanks.
  EXPECT_EQ(h.GetHullName(0), "Ferry" + std::string(25, ' '));
}

TEST_F(HullSpecsTest, SlotsBecomeEntriesGroupedByRace) {
  THullSpecs& h = Load({{1, 2, 3}, {15, 0, -4, 15}, {}, {0, 0, 0, 0, 0, 5}});
  // Race 0 gives 3 entries, race 1 gives 2 (its 15s), race 2 gives none and race 3 gives 1: 6 in
  // all.
  EXPECT_EQ(h.Count(), 6);  // negative and zero slots are empty; 15 twice gives two entries
  EXPECT_EQ(h.Cursor(), 5);
  EXPECT_EQ(h.Entry(3).race, 1);
  EXPECT_EQ(h.Entry(3).hullNumber, 15);
  // The raw slot value stays readable even though it made no entry.
  EXPECT_EQ(h.TrueHull(2, 1), -4);
  EXPECT_EQ(Current(h, 0), 1);
  EXPECT_EQ(Current(h, 1), 15);
  // Race 3's only hull sits in slot 5, and loading leaves it with no current hull, as the
  // slot-five test below also shows.
  EXPECT_EQ(h.CurrentHull(3), -1);
}

TEST_F(HullSpecsTest, NextAndPrevStayWithinTheRace) {
  THullSpecs& h = Load({{1, 2, 3}, {15, 2}});
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    h.NextHull(0);
    seen.push_back(Current(h, 0));
  }
  // Stepping wraps within the race: after hull 3 comes hull 1 again.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
  h.PrevHull(0);
  h.PrevHull(0);
  EXPECT_EQ(Current(h, 0), 3);
  // Two steps back from hull 2 give 1, then 3, the entry at index 2.
  EXPECT_EQ(h.Cursor(), 2);
  h.NextHull(1);
  EXPECT_EQ(Current(h, 1), 2);
  EXPECT_EQ(h.CurrentHull(1), 4);  // the race's own entry of hull 2, not race 0's
  h.NextHull(1);
  EXPECT_EQ(Current(h, 1), 15);
  // Stepping race 1 leaves race 0's current hull where it was.
  EXPECT_EQ(Current(h, 0), 3);
}

TEST_F(HullSpecsTest, RaceWhoseOnlyHullIsInSlotFive) {
  THullSpecs& h = Load({{1, 2}, {0, 0, 0, 0, 0, 7}});
  // Until the first step the race has no current hull, so it reads the error name, picture 0 and
  // no specials.
  EXPECT_EQ(h.GetHullName(1), "\xA1\xA1\xA1 Error !!!");
  EXPECT_EQ(h.GetHullPicture(1), 0);
  EXPECT_EQ(h.GetSpecials(1), TSpecials{});
  h.NextHull(1);
  EXPECT_EQ(Current(h, 1), 7);
  h.NextHull(1);
  // With a single entry, stepping either way stays on it.
  EXPECT_EQ(Current(h, 1), 7);
  h.PrevHull(1);
  EXPECT_EQ(Current(h, 1), 7);
  EXPECT_EQ(h.GetHullName(1).substr(0, 6), "Hull 7");
}

TEST_F(HullSpecsTest, RaceWithoutHullsOrOutOfRangeIsSafe) {
  THullSpecs& h = Load({{1, 2}});
  // Race 5 has no slots, and 11 and -1 are out of range. Stepping them changes nothing, and every
  // read falls back to the error name.
  h.NextHull(5);
  h.PrevHull(5);
  EXPECT_EQ(h.CurrentHull(5), -1);
  h.NextHull(11);
  h.PrevHull(-1);
  EXPECT_EQ(h.GetHullName(11), "\xA1\xA1\xA1 Error !!!");
  EXPECT_EQ(h.GetHullName(-1), "\xA1\xA1\xA1 Error !!!");
  EXPECT_EQ(Current(h, 0), 1);
}

TEST_F(HullSpecsTest, HullsPastTheEndAreZeroAndShortTrueHullIsEmpty) {
  THullSpecs& h = Load({{3, 30}}, 3);
  h.NextHull(0);
  EXPECT_EQ(Current(h, 0), 30);
  EXPECT_EQ(h.GetHullField(0, kCost), 0);
  // A hull past the end of HULLSPEC.DAT reads as all zeros, so its name is 30 NUL bytes rather
  // than blanks.
  EXPECT_EQ(h.GetHullName(0), std::string(30, '\0'));

  TBytes shortTrueHull = TrueHull({{1, 2}});
  // Slots are 16-bit, so 3 bytes hold all of slot 0 and half of slot 1, which reads as 0.
  shortTrueHull.resize(3);  // slot 0 readable, slot 1 cut
  dir.Write("TRUEHULL.DAT", shortTrueHull);
  THullSpecs cut(dir.Path());
  EXPECT_EQ(cut.TrueHull(0, 0), 1);
  EXPECT_EQ(cut.TrueHull(1, 0), 0);
  std::filesystem::remove(dir.File("TRUEHULL.DAT"));
  THullSpecs none(dir.Path());
  // A missing TRUEHULL.DAT still opens, with no entries and no warning.
  ASSERT_TRUE(none.Open());
  EXPECT_EQ(none.Count(), 0);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(HullSpecsTest, EveryEntryHoldsItsOwnRecordHoweverTheSlotsAreOrdered) {
  // Runs, gaps, repeats, descending order and a record cut short by the file's end.
  const std::vector<std::vector<std::vector<int>>> layouts = {
      {{1, 2, 3, 4, 5}},
      {{5, 4, 3, 2, 1}, {2, 3}},
      {{7, 1, 9, 2, 8}, {}, {9, 9, 10, 6}},
      {{3}, {4}, {2}, {1}, {5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const auto& rows : layouts) {
    TBytes file = Hulls(8);
    // The 20 bytes of 0x41 make a partial hull 9, and hulls 10 to 12 lie wholly past the end.
    file.resize(file.size() + 20, 0x41);  // hull 9 has only its first 20 bytes
    dir.Write("HULLSPEC.DAT", file);
    dir.Write("TRUEHULL.DAT", TrueHull(rows));
    THullSpecs h(dir.Path());
    ASSERT_TRUE(h.Open());
    for (int index = 0; index < h.Count(); ++index) {
      const THullEntry& entry = h.Entry(index);
      std::array<std::uint8_t, kHullRecordSize> expected{};
      const auto offset = static_cast<std::size_t>(entry.hullNumber - 1) * kHullRecordSize;
      // The expected record is the file's bytes from the hull's offset, zero-filled wherever the
      // file ends. Hull 9 gives 20 bytes of 0x41 and then zeros.
      for (std::size_t i = 0; i < expected.size() && offset + i < file.size(); ++i) {
        expected[i] = file[offset + i];
      }
      EXPECT_EQ(entry.record, expected) << "hull " << entry.hullNumber;
    }
  }
}

TEST_F(HullSpecsTest, MissingHullSpecWarns) {
  dir.Write("TRUEHULL.DAT", TrueHull({{1}}));
  THullSpecs h(dir.Path());
  EXPECT_FALSE(h.Open());
  ASSERT_EQ(warnings.size(), 1u);
  // The one warning is the file's full path followed by a fixed message.
  EXPECT_EQ(warnings[0], dir.Path() + "/HULLSPEC.DAT not Found\r\nChange to another directory");
}

TEST_F(HullSpecsTest, PictureSubstitution) {
  struct {
    int hull, picture, expected;
  } cases[] = {{104, 33, 152}, {105, 33, 153}, {103, 33, 33}, {104, 40, 40}, {105, -1, -1}};
  for (const auto& c : cases) {
    // Blank records fill the hull numbers up to c.hull, so the last record is that hull.
    std::vector<TBytes> records(static_cast<std::size_t>(c.hull), HullRecord("", {0}));
    records.back() = HullRecord("X", {c.picture});
    dir.Write("HULLSPEC.DAT", Concat(records));
    dir.Write("TRUEHULL.DAT", TrueHull({{c.hull}}));
    THullSpecs h(dir.Path());
    ASSERT_TRUE(h.Open());
    EXPECT_EQ(h.GetHullPicture(0), c.expected) << "hull " << c.hull;
  }
}

// Each hull maps to a pair of special texts. Literals are split after a hex escape so that the
// next letter is not read as part of the escape.
TEST(HullSpecials, TableByHullNumber) {
  const std::string cloak = "Cloak";
  struct {
    int hull;
    TSpecials expected;
  } cases[] = {
      {3,
       {"Calienta planetas hasta los 50\xBA"
        "C",
        ""}},
      {7, {"Rayo Tachyon (Anti-Cloak)", ""}},
      {8,
       {"Enfr\xED"
        "a planetas hasta los 50\xBA"
        "C",
        ""}},
      {9, {"Bioscanner", ""}},
      {84, {"Bioscanner", ""}},
      {96, {"Bioscanner", "Generador de combustible"}},
      {21, {cloak, ""}},
      {22, {cloak, ""}},
      {25, {cloak, ""}},
      {26, {cloak, ""}},
      {27, {cloak, ""}},
      {28, {cloak, ""}},
      {29, {cloak, ""}},
      {31, {cloak, ""}},
      {32, {cloak, ""}},
      {33, {cloak, ""}},
      {36, {cloak, ""}},
      {38, {cloak, ""}},
      {43, {cloak, ""}},
      {47, {cloak, ""}},
      {44, {cloak, "Gravitronic"}},
      {45, {cloak, "Gravitronic"}},
      {46, {cloak, "Gravitronic"}},
      {39, {"GLORY", ""}},
      {41, {"GLORY", ""}},
      {42, {"Casino", ""}},
      {51, {"Hyperdrive", ""}},
      {77, {"Hyperdrive", ""}},
      {87, {"Hyperdrive", ""}},
      {56, {"Chunnel", ""}},
      {64,
       {"Calienta planets hasta los 100\xBA"
        "C",
        ""}},
      {69, {"Asalto Imperial", ""}},
      {97,
       {"Refiner\xED"
        "a (mineral -> fuel)",
        ""}},
      {104,
       {"Refiner\xED"
        "a (mineral -> fuel)",
        ""}},
      {105, {"Alquimia (supp. -> mineral)", ""}},
      {1, {}},
      {30, {}},
      {106, {}},
      {-3, {}},
      {0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SpecialsOfHull(c.hull), c.expected) << "hull " << c.hull;
}

TEST_F(HullSpecsTest, SpecialsFollowTheCurrentHullOfTheRace) {
  // With 100 hulls, hull 96 exists. Specials come from each race's current hull number: 9 for race
  // 0 and 96 for race 1.
  THullSpecs& h = Load({{9, 96}, {96}}, 100);
  EXPECT_EQ(h.GetSpecials(0), (TSpecials{"Bioscanner", ""}));
  EXPECT_EQ(h.GetSpecials(1), (TSpecials{"Bioscanner", "Generador de combustible"}));
}

TEST_F(HullSpecsTest, AnyEntryReadsAsTheCurrentHullWould) {
  THullSpecs& h = Load({{1, 2, 3}, {15, 2}});
  for (int entry = 0; entry < h.Count(); ++entry) {
    const int race = h.Entry(entry).race;
    while (h.CurrentHull(race) != entry) h.NextHull(race);
    SCOPED_TRACE(entry);
    EXPECT_EQ(h.EntryName(entry), h.GetHullName(race));
    // The codes run one past the last field code, so unknown codes must match as well.
    for (int code = 0; code <= kLastFieldCode + 1; ++code) {
      EXPECT_EQ(h.EntryField(entry, code), h.GetHullField(race, code)) << code;
    }
  }
  EXPECT_EQ(h.EntryField(3, kHullNumber), 15);
  // Entry 3 is race 1's hull 15. Kill power is not a hull field, so it reads -1.
  EXPECT_EQ(h.EntryField(3, kKillPower), -1);  // no hull field
}

}  // namespace
