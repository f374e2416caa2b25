// Checking and loading a data directory into the four catalogues.

#include <gtest/gtest.h>

#include <filesystem>

#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "shell/UDataSet.h"

namespace {

// Collects warnings like the catalogue tests, and drops any loaded catalogues after each test.
class DataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWarningHandler([this](const std::string& text) { warnings.push_back(text); });
  }
  // The catalogues are globals, so a data set one test loads would otherwise still be present in
  // the next test.
  void TearDown() override {
    ReleaseDataSet();
    SetWarningHandler(nullptr);
  }

  TTempDir dir;
  std::vector<std::string> warnings;
};

// FirstMissingDataFile reports the first missing name in a fixed order.
TEST_F(DataSetTest, FilesAreLookedForInOrderUntilOneIsMissing) {
  EXPECT_EQ(FirstMissingDataFile(dir.Path()), "HULLSPEC.DAT");
  // Later names present do not matter while an earlier one is missing.
  dir.Write("TORPSPEC.DAT", {});
  EXPECT_EQ(FirstMissingDataFile(dir.Path()), "HULLSPEC.DAT");
  const char* order[] = {"HULLSPEC.DAT", "TRUEHULL.DAT", "ENGSPEC.DAT", "BEAMSPEC.DAT"};
  // Once every file in that order is present, the answer is the empty string.
  const char* next[] = {"TRUEHULL.DAT", "ENGSPEC.DAT", "BEAMSPEC.DAT", ""};
  for (int i = 0; i < 4; ++i) {
    dir.Write(order[i], {});
    EXPECT_EQ(FirstMissingDataFile(dir.Path()), next[i]);
  }
  EXPECT_TRUE(CheckDataFiles(dir.Path()));
}

// Names match in any case, and a directory passes the presence check even though loading then
// fails on it.
TEST_F(DataSetTest, NamesInOtherCaseAndDirectoriesCountAsPresent) {
  for (const char* name : {"hullspec.dat", "TrueHull.Dat", "ENGSPEC.DAT", "BEAMSPEC.DAT"}) {
    dir.Write(name, {});
  }
  std::filesystem::create_directory(dir.File("TORPSPEC.DAT"));
  EXPECT_TRUE(CheckDataFiles(dir.Path()));
  // A directory that does not exist fails the check.
  EXPECT_FALSE(CheckDataFiles(dir.File("nowhere")));
}

TEST_F(DataSetTest, LoadCreatesAllFourInLowerCaseDirectory) {
  WriteSmallDataSet(dir);
  std::filesystem::rename(dir.File("HULLSPEC.DAT"), dir.File("hullspec.dat"));
  ASSERT_TRUE(LoadDataSet(dir.Path()));
  ASSERT_TRUE(CataloguesAlive());
  EXPECT_EQ(HullSpecs->Count(), 9);
  EXPECT_EQ(BeamSpecs->Count(), 10);
  EXPECT_EQ(TorpSpecs->GetName().substr(0, 6), "Torp 1");
  EXPECT_EQ(EngSpecs->GetField(kCost), 10);
  ReleaseDataSet();
  // ReleaseDataSet resets all four global catalogues.
  EXPECT_FALSE(HullSpecs || BeamSpecs || TorpSpecs || EngSpecs);
}

// Loading fails on the directory, and the failure leaves no catalogue behind.
TEST_F(DataSetTest, AFileThatCannotBeOpenedLeavesNoCatalogue) {
  WriteSmallDataSet(dir);
  std::filesystem::remove(dir.File("TORPSPEC.DAT"));
  std::filesystem::create_directory(dir.File("TORPSPEC.DAT"));
  // While its box is on screen, no catalogue is visible to the windows yet.
  bool anyVisible = true;
  // Records whether any catalogue is already published while the warning is shown; all four stay
  // unset until every file has opened.
  SetWarningHandler([&](const std::string& text) {
    anyVisible = HullSpecs || BeamSpecs || TorpSpecs || EngSpecs;
    warnings.push_back(text);
  });
  EXPECT_FALSE(LoadDataSet(dir.Path()));
  EXPECT_FALSE(anyVisible);
  EXPECT_FALSE(HullSpecs || BeamSpecs || TorpSpecs || EngSpecs);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], dir.Path() + "/TORPSPEC.DAT not Found\r\nChange to another directory");
}

// A file that is absent makes loading fail with no warning, unlike a path that cannot be opened.
TEST_F(DataSetTest, MissingFileCreatesNothingAndWarnsNothing) {
  WriteSmallDataSet(dir);
  std::filesystem::remove(dir.File("ENGSPEC.DAT"));
  EXPECT_FALSE(LoadDataSet(dir.Path()));
  EXPECT_FALSE(HullSpecs || BeamSpecs || TorpSpecs || EngSpecs);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(DataSetTest, EmptyDirectoryMeansTheWorkingDirectory) {
  WriteSmallDataSet(dir);
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  EXPECT_EQ(DataDirOrWorkingDir(""), std::filesystem::current_path().string());
  EXPECT_TRUE(LoadDataSet(""));
  // The working directory goes back before the last check, so the loaded catalogues are shown to
  // outlive the change and later tests run where they started.
  std::filesystem::current_path(before);
  EXPECT_TRUE(CataloguesAlive());
}

}  // namespace
