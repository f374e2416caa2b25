// The design's captions in the fonts the windows get: every label's text, measured in its
// label's font and standing at its design place, stays inside its window, overlaps no box
// and keeps a few pixels from every other text beside it (a caption that touches its value
// reads as one word). Run on Xvfb under openbox as well as offscreen.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QFontInfo>
#include <QToolButton>
#include <memory>
#include <vector>

#include "info/UBeams.h"
#include "info/UEng.h"
#include "info/UFight.h"
#include "info/UTorps.h"
#include "sheet/Generica.h"
#include "sheet/URaceTable.h"
#include "sheet/URaceWindows.h"
#include "sheet/URbase.h"
#include "shell/ULanguage.h"

namespace {

// What stands somewhere in a window: a label's text or a box.
struct TPlaced {
  const QWidget* widget;
  QRect rect;
};

std::vector<TPlaced> Placed(const QWidget& window) {
  std::vector<TPlaced> placed;
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (const auto* label = qobject_cast<const TLabel*>(child)) {
      placed.push_back({label, label->TextRect()});
    } else if (qobject_cast<const QAbstractSpinBox*>(child) != nullptr ||
               qobject_cast<const QLineEdit*>(child) != nullptr ||
               qobject_cast<const QToolButton*>(child) != nullptr ||
               dynamic_cast<const TUpDown*>(child) != nullptr) {
      placed.push_back({child, child->geometry()});
    }
  }
  return placed;
}

QString Name(const QWidget* widget) {
  const auto* label = qobject_cast<const TLabel*>(widget);
  return widget->objectName() + (label != nullptr ? " \"" + label->text() + "\"" : QString());
}

// Room left between two texts side by side.
constexpr int kGap = 3;

void ExpectCaptionsFit(const QWidget& window) {
  SCOPED_TRACE(window.objectName().toStdString());
  const std::vector<TPlaced> placed = Placed(window);
  int labels = 0;
  for (const TPlaced& item : placed) {
    if (qobject_cast<const TLabel*>(item.widget) == nullptr) continue;
    ++labels;
    const std::string name = Name(item.widget).toStdString();
    EXPECT_GE(item.rect.left(), 0) << name << " starts left of the window";
    EXPECT_LE(item.rect.right(), window.width() - 1) << name << " ends right of the window";
    for (const TPlaced& other : placed) {
      if (other.widget == item.widget) continue;
      const bool text = qobject_cast<const TLabel*>(other.widget) != nullptr;
      const int gap = text ? kGap : 0;
      if (!item.rect.adjusted(-gap, 0, gap, 0).intersects(other.rect)) continue;
      ADD_FAILURE() << name << " runs into " << Name(other.widget).toStdString();
    }
  }
  EXPECT_GT(labels, 0);
}

TEST(CaptionFitTest, TheDesignFontIsMappedToLiberationSans) {
  QFont font(kDesignFont);
  font.setPixelSize(13);
  EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
}

// Every race window with its own title, and the captions the sheet puts in the fourth row,
// the ordnance title and the minefield title (as the language shown has it).
void ExpectSheetsCaptionsFit(const char* minefield) {
  DirBitmaps = kNoBitmaps;
  for (int race = 0; race < kRaceCount; ++race) {
    std::unique_ptr<TFFichaBase> sheet(CreateRaceWindow(race, nullptr));
    ExpectCaptionsFit(*sheet);
  }
  std::unique_ptr<TFFichaBase> sheet(CreateRaceWindow(0, nullptr));
  for (const char* bays : {"Launchers", "Fighter Bays"}) {
    sheet->Label7->Caption(QString::fromLatin1(bays));
    sheet->LFighTorp->Caption(QString::fromLatin1(bays[0] == 'L' ? "Torpedoes" : "Fighters"));
    sheet->Label16->Caption(QString::fromLatin1(minefield));
    ExpectCaptionsFit(*sheet);
  }
}

TEST(CaptionFitTest, EverySheetsCaptionsFitTheirPlaces) {
  ExpectSheetsCaptionsFit("Minfield size");
}

// English for as long as it lives.
struct TEnglish {
  TEnglish() { EXPECT_TRUE(ApplyLanguage(TLanguage::English)); }
  ~TEnglish() { ClearLanguage(); }
  TEnglish(const TEnglish&) = delete;
  TEnglish& operator=(const TEnglish&) = delete;
};

// The English captions at the same places: a right-justified caption wider than the room
// before its right edge ("MCs Needed") is drawn smaller, never cut.
TEST(CaptionFitTest, EverySheetsEnglishCaptionsFitTheSamePlaces) {
  const TEnglish english;
  ExpectSheetsCaptionsFit("Minefield Size");
}

TEST(CaptionFitTest, EveryInfoWindowsCaptionsFitTheirPlaces) {
  const std::unique_ptr<TFInfoTec> windows[] = {
      std::make_unique<TFInfoEng>(), std::make_unique<TFInfoBeams>(),
      std::make_unique<TFInfoTorps>(), std::make_unique<TFInfoFight>(),
      std::make_unique<TFInfoTec>()};
  for (const auto& window : windows) ExpectCaptionsFit(*window);
}

}  // namespace
