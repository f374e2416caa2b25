#pragma once
// The one fixture of the suites that drive a race window: a data set of the suite's own,
// loaded, and the race's sheet made as the main window makes it (with its commands),
// recorded as the race's open window and fitted with the current hull. By default the
// data set is the small one with race 0 holding a hull of each kind (WriteHullKinds).

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>

#include "Fixture.h"
#include "sheet/URbase.h"

class TSheetFixture : public ::testing::Test {
 protected:
  // Writes the data set and loads it; no sheet is open yet.
  void SetUp() override;
  void TearDown() override;

  // The data set the suite works on, written into dir.
  virtual void WriteData(const TTempDir& data) const { WriteHullKinds(data); }
  // Where the data set is loaded from.
  virtual std::string DataDir() const { return dir.Path(); }

  // A new window of the race, its pictures on or off, fitted with the race's current hull.
  TFFichaBase& Open(int race = 0, bool pictures = false);
  // The data set loaded again from its directory, and a new window of the race.
  TFFichaBase& Reload(int race = 0);
  // Steps the sheet on until it shows the hull of that number (one round at most).
  void GoTo(int hullNumber);
  void GoTo(THullKind kind) { GoTo(HullNumber(kind)); }
  static QString Text(const TLabel* label) { return label->text(); }

  TTempDir dir;
  std::unique_ptr<TFFichaBase> sheet;
};
