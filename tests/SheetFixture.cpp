/*
 * Prepares one race sheet over a test's own data files. SetUp turns pictures off, has the subclass
 * write the data and loads it as the data set, and TearDown releases the sheet before that data
 * set. Open makes the race's sheet, registers it as that race's window and calls Cambio; Reload
 * loads the data set afresh before opening again.
 */
#include "SheetFixture.h"

#include <QCoreApplication>
#include <QToolButton>

#include "catalogues/UCatalogues.h"
#include "designs/USharedParts.h"
#include "sheet/Generica.h"
#include "sheet/URaceWindows.h"
#include "shell/UDataSet.h"

void TSheetFixture::SetUp() {
  DirBitmaps = kNoBitmaps;
  WriteData(dir);
  ASSERT_TRUE(LoadDataSet(DataDir()));
}

void TSheetFixture::TearDown() {
  sheet.reset();
  ReleaseDataSet();
  SetPartsShared(true);  // a test's choice left behind
}

TFFichaBase& TSheetFixture::Open(int race, bool pictures) {
  sheet.reset(CreateRaceWindow(race, nullptr));
  SetRaceWindow(race, sheet.get());
  sheet->BMPOn(pictures);
  sheet->Cambio();
  return *sheet;
}

TFFichaBase& TSheetFixture::Reload(int race) {
  sheet.reset();
  ReleaseDataSet();
  EXPECT_TRUE(LoadDataSet(DataDir()));
  return Open(race);
}

// Clicks at most once per hull in the catalogue, checking the sheet's current hull number before
// each click, and fails once every step has been tried.
void TSheetFixture::GoTo(int hullNumber) {
  for (int step = 0; step < HullSpecs->Count(); ++step) {
    if (HullSpecs->GetHullField(sheet->Raza, kHullNumber) == hullNumber) return;
    sheet->SpeedButton1->click();
  }
  FAIL() << "race " << int{sheet->Raza} << " has no hull " << hullNumber;
}
