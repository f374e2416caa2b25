// The component catalogues: field tables, loading rules, wrap-around, warnings.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Fixture.h"
#include "catalogues/UBeamSpec.h"
#include "catalogues/UEngSpec.h"
#include "catalogues/UFileLookup.h"
#include "catalogues/UGameText.h"
#include "catalogues/UHulSpec.h"
#include "catalogues/UTorpSpec.h"

namespace {

// Records every warning a catalogue raises.
class CatalogueTest : public ::testing::Test {
 protected:
  // Every warning a catalogue raises lands in warnings, so a test can count them and compare their
  // exact text.
  void SetUp() override {
    SetWarningHandler([this](const std::string& text) { warnings.push_back(text); });
  }
  // The handler captures this fixture, so it is cleared here; otherwise a later warning would push
  // into a vector that no longer exists.
  void TearDown() override { SetWarningHandler(nullptr); }

  TTempDir dir;
  std::vector<std::string> warnings;
};

// Record n carries n in its first and its sixth value, so a cursor position can be read back
// through a field: the third record gives 3.
TBytes Beams(int count) {
  std::vector<TBytes> records;
  for (int n = 1; n <= count; ++n) {
    records.push_back(BeamRecord("Beam " + std::to_string(n), {n, 0, 0, 0, 0, n, 0, 0}));
  }
  return Concat(records);
}

// One row of kFieldCases: a field code and what GetField answers for it in each catalogue, -1
// where that catalogue has no such field.
struct FieldCase {
  int code;
  int beam;
  int torp;
  int engine;
};

// One record per catalogue with every field distinct: field code -> expected value.
const FieldCase kFieldCases[] = {
    {-1, -1, -1, -1},     {0, -1, -1, -1},    {1, 102, 203, 302},  {2, 103, 204, 303},
    {3, 104, 205, 304},   {4, -1, -1, -1},    {5, -1, -1, -1},     {6, -1, -1, -1},
    {7, 105, 206, -1},    {8, 106, 207, 305}, {9, -1, -1, -1},     {10, -1, -1, -1},
    {11, -1, -1, -1},     {12, -1, -1, -1},   {13, 101, 201, 301}, {14, 107, 208, -1},
    {15, -108, -209, -1}, {16, -1, 202, -1},  {17, -1, -1, -1},    {18, -1, -1, -1},
};

// Each stored value is distinct, so each code proves which slot it reads: the beam's last value
// -108 comes back under code 15, and the torpedo's second value 202 only under code 16.
TEST_F(CatalogueTest, FieldCodesOfEachCatalogue) {
  dir.Write("BEAMSPEC.DAT", BeamRecord("B", {101, 102, 103, 104, 105, 106, 107, -108}));
  dir.Write("TORPSPEC.DAT", TorpRecord("T", {201, 202, 203, 204, 205, 206, 207, 208, -209}));
  dir.Write("ENGSPEC.DAT", EngineRecord("E", {301, 302, 303, 304, 305}));
  TBeamSpecs beams(dir.Path());
  TTorpSpecs torps(dir.Path());
  TEngSpecs engines(dir.Path());
  ASSERT_TRUE(beams.Open());
  ASSERT_TRUE(torps.Open());
  ASSERT_TRUE(engines.Open());
  for (const FieldCase& c : kFieldCases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    EXPECT_EQ(beams.GetField(c.code), c.beam);
    EXPECT_EQ(torps.GetField(c.code), c.torp);
    EXPECT_EQ(engines.GetField(c.code), c.engine);
  }
  // Reading well-formed files raises no warning.
  EXPECT_TRUE(warnings.empty());
}

TEST_F(CatalogueTest, NamesAreTwentyBytesAsStored) {
  TBytes record = BeamRecord("Glint", {0, 0, 0, 0, 0, 1, 0, 0});
  record[5] = 0xF1;  // a Windows-1252 byte stays a byte
  dir.Write("BEAMSPEC.DAT", record);
  TBeamSpecs beams(dir.Path());
  ASSERT_TRUE(beams.Open());
  // The name is kept as the twenty stored bytes: five letters, the raw 0xF1 byte and 14 padding
  // spaces, with no conversion until Cp1252ToUtf8 is called.
  EXPECT_EQ(beams.GetName(), std::string("Glint\xF1") + std::string(14, ' '));
  EXPECT_EQ(Cp1252ToUtf8(beams.GetName().substr(0, 6)), "Glint\u00F1");
}

// A second Open would read the records in again beside the first ones.
TEST_F(CatalogueTest, OpenRunsOncePerCatalogue) {
  WriteSmallDataSet(dir);
  TBeamSpecs beams(dir.Path());
  THullSpecs hulls(dir.Path());
  // A component catalogue and the hull catalogue both go through the shared TSpecs base.
  for (TSpecs* specs : std::initializer_list<TSpecs*>{&beams, &hulls}) {
    ASSERT_TRUE(specs->Open());
    const int count = specs->Count();
    // A repeated Open answers false and leaves the record count as it was.
    EXPECT_FALSE(specs->Open());
    EXPECT_EQ(specs->Count(), count);
  }
  EXPECT_TRUE(warnings.empty());
}

// Beams have no fixed count: 10 and 11 records are both taken whole, and an empty file still opens
// with 0 records.
TEST_F(CatalogueTest, BeamCountFollowsFileSize) {
  struct {
    TBytes bytes;
    int count;
  } cases[] = {{Beams(10), 10}, {Beams(11), 11}, {{}, 0}};
  TBytes partial = Beams(2);
  partial.resize(36 + 20);  // the trailing partial record is dropped
  for (auto& c : cases) {
    dir.Write("BEAMSPEC.DAT", c.bytes);
    TBeamSpecs beams(dir.Path());
    ASSERT_TRUE(beams.Open());
    EXPECT_EQ(beams.Count(), c.count);
  }
  dir.Write("BEAMSPEC.DAT", partial);
  TBeamSpecs beams(dir.Path());
  ASSERT_TRUE(beams.Open());
  // 56 bytes hold one 36-byte record and 20 spare bytes, so the count is 1.
  EXPECT_EQ(beams.Count(), 1);
}

// Engines stop at 9 records and torpedoes always count 10, whatever the file holds.
TEST_F(CatalogueTest, FixedCountsIgnoreExtraBytesAndZeroFillMissingOnes) {
  TBytes engines;
  for (int n = 1; n <= 10; ++n) {
    TBytes record = EngineRecord("E" + std::to_string(n), {n, n, n, n, n});
    engines.insert(engines.end(), record.begin(), record.end());
  }
  dir.Write("ENGSPEC.DAT", engines);  // one record too many
  TEngSpecs nine(dir.Path());
  ASSERT_TRUE(nine.Open());
  EXPECT_EQ(nine.Count(), 9);
  // From cursor 0, Previous wraps to index 8, the ninth record, whose values are all 9; the tenth
  // record in the file is never read.
  nine.Previous();
  EXPECT_EQ(nine.GetField(kCost), 9);

  TBytes torps = TorpRecord("Only", {7, 7, 7, 7, 7, 7, 7, 7, 7});
  torps.resize(38 + 30);  // the second record is cut short
  dir.Write("TORPSPEC.DAT", torps);
  TTorpSpecs ten(dir.Path());
  ASSERT_TRUE(ten.Open());
  EXPECT_EQ(ten.Count(), 10);
  // Index 1 is the cut-short record; its tech level reads 0 although the written record held 7
  // there.
  ten.Next();
  EXPECT_EQ(ten.GetField(kTechLevel), 0);
  // Index 2 is absent from the file: its name is twenty zero bytes, not spaces.
  ten.Next();
  EXPECT_EQ(ten.GetName(), std::string(20, '\0'));
}

// The nine fuel figures after an engine's tech level: little-endian signed 32-bit, read 0
// where a record is cut short and for a record the file lacks.
TEST_F(CatalogueTest, EngineFuelFiguresReadZeroWhereTheRecordIsCutShort) {
  // 70000 and 77970 need more than 16 bits, -2 checks the sign and 0x12345678 checks the byte
  // order.
  const std::int32_t figures[] = {100, 755, 70000, -2, 0x12345678, 6, 7, 8, 77970};
  TBytes engines = Record("Full", 20, {1, 2, 3, 4, 5}, 30);
  for (std::int32_t figure : figures) AppendInt32(engines, figure);
  TBytes second = Record("Cut", 20, {1, 2, 3, 4, 5}, 30);
  for (std::int32_t figure : figures) AppendInt32(second, figure);
  second.resize(30 + 4 * 2 + 2);  // two figures whole, then half of the third
  engines.insert(engines.end(), second.begin(), second.end());
  dir.Write("ENGSPEC.DAT", engines);
  TEngSpecs specs(dir.Path());
  ASSERT_TRUE(specs.Open());
  // The first record holds all nine figures in full.
  EXPECT_EQ(specs.FuelFactorsAt(0),
            (TFuelFactors{100, 755, 70000, -2, 0x12345678, 6, 7, 8, 77970}));
  // 70000 is 0x00011170: its two low bytes are there.
  EXPECT_EQ(specs.FuelFactorsAt(1), (TFuelFactors{100, 755, 0x1170, 0, 0, 0, 0, 0, 0}));
  // Index 8 is inside the fixed count of 9 but has no record in the file; -1 and 9 lie outside the
  // count; all three give zeros.
  EXPECT_EQ(specs.FuelFactorsAt(8), TFuelFactors{});
  EXPECT_EQ(specs.FuelFactorsAt(-1), TFuelFactors{});
  EXPECT_EQ(specs.FuelFactorsAt(9), TFuelFactors{});
}

// Previous from 0 goes to Count - 1, and Next from the last entry goes back to 0.
TEST_F(CatalogueTest, NextAndPreviousWrapAround) {
  dir.Write("BEAMSPEC.DAT", Beams(3));
  TBeamSpecs beams(dir.Path());
  ASSERT_TRUE(beams.Open());
  EXPECT_EQ(beams.Cursor(), 0);
  beams.Previous();
  EXPECT_EQ(beams.Cursor(), 2);
  EXPECT_EQ(beams.GetField(kTechLevel), 3);
  beams.Next();
  EXPECT_EQ(beams.Cursor(), 0);
  beams.Next();
  EXPECT_EQ(beams.Cursor(), 1);

  dir.Write("BEAMSPEC.DAT", Beams(1));
  TBeamSpecs single(dir.Path());
  ASSERT_TRUE(single.Open());
  // With one record both moves stay at 0.
  single.Next();
  EXPECT_EQ(single.Cursor(), 0);
  single.Previous();
  EXPECT_EQ(single.Cursor(), 0);
}

// With no records, moving keeps the cursor at 0, GetName gives a fixed error name and GetField
// gives -1.
TEST_F(CatalogueTest, EmptyCatalogueAnswersSafely) {
  dir.Write("BEAMSPEC.DAT", {});
  TBeamSpecs beams(dir.Path());
  ASSERT_TRUE(beams.Open());
  beams.Next();
  beams.Previous();
  EXPECT_EQ(beams.Cursor(), 0);
  EXPECT_EQ(beams.GetName(), "\xA1\xA1\xA1 Error !!!");
  EXPECT_EQ(beams.GetField(kCost), -1);
}

// A missing beam file and a torpedo path that is a directory fail alike, with the same warning
// built from the directory and the file name.
TEST_F(CatalogueTest, MissingFileOrDirectoryWarnsWithFullPath) {
  std::filesystem::create_directory(dir.File("TORPSPEC.DAT"));
  TBeamSpecs beams(dir.Path());
  EXPECT_FALSE(beams.Open());
  EXPECT_EQ(beams.Count(), 0);
  TTorpSpecs torps(dir.Path());
  EXPECT_FALSE(torps.Open());
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], dir.Path() + "/BEAMSPEC.DAT not Found\r\nChange to another directory");
  EXPECT_EQ(warnings[1], dir.Path() + "/TORPSPEC.DAT not Found\r\nChange to another directory");
}

// Reads do not move on: each starts at the first byte and stops at the size, so after reading 3
// bytes, reading 100 gives all 4. A file that fails to open reports size 0 and empty reads.
TEST(RegularFile, OnlyRegularFilesOpenAndNothingBlocks) {
  TTempDir dir;
  dir.Write("data", {'a', 'b', 'c', 'd'});
  std::filesystem::create_directory(dir.File("folder"));
  // Opening a FIFO for reading ordinarily waits for a writer, so this case shows that Open does
  // not.
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);  // opening it must not wait
  std::filesystem::create_symlink(dir.File("data"), dir.File("link"));
  const struct {
    const char* name;
    bool opens;
  } cases[] = {{"data", true}, {"link", true}, {"folder", false}, {"pipe", false}, {"none", false}};
  for (const auto& c : cases) {
    TRegularFile file;
    EXPECT_EQ(file.Open(dir.File(c.name)), c.opens) << c.name;
    EXPECT_EQ(file.Size(), c.opens ? 4u : 0u) << c.name;
    EXPECT_EQ(file.Read(3), c.opens ? "abc" : "") << c.name;
    EXPECT_EQ(file.Read(100), c.opens ? "abcd" : "") << c.name;
  }
}

// FileName is the bare upper-case name until Open finds the file; after that it is the path as
// given, trailing slash included, joined with a further slash to the name found in lower case.
TEST_F(CatalogueTest, PathKeepsTrailingSeparatorAndFindsOtherCase) {
  dir.Write("beamspec.dat", Beams(2));
  TBeamSpecs beams(dir.Path() + "/");
  EXPECT_EQ(beams.FileName(), "BEAMSPEC.DAT");
  ASSERT_TRUE(beams.Open());
  EXPECT_EQ(beams.FileName(), dir.Path() + "//beamspec.dat");
  EXPECT_EQ(beams.Count(), 2);
}

// NewFile makes the file in an existing directory; where the directory is missing it answers false
// and warns with the full path.
TEST_F(CatalogueTest, NewFileCreatesOrWarns) {
  TEngSpecs engines(dir.Path());
  EXPECT_TRUE(engines.NewFile());
  EXPECT_TRUE(std::filesystem::exists(dir.File("ENGSPEC.DAT")));
  TEngSpecs nowhere(dir.Path() + "/missing");
  EXPECT_FALSE(nowhere.NewFile());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Can not create " + dir.Path() + "/missing/ENGSPEC.DAT");
}

// The bytes shown map to their Unicode code points, and 0x80 becomes the euro sign.
TEST(GameText, Cp1252ToUtf8) {
  EXPECT_EQ(Cp1252ToUtf8("\xA1\xA1\xA1 Error !!!"), "\u00A1\u00A1\u00A1 Error !!!");
  EXPECT_EQ(Cp1252ToUtf8("50\272C Enfr\355a \x80"), "50\u00BAC Enfr\u00EDa \u20AC");
}

}  // namespace
