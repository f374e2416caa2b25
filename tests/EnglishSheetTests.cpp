// The sheet, its hull table and the info windows in English, and switching the language
// while they are open: every text follows at once, the captions that follow the ship are
// written from what the sheet showed, and Spanish comes back byte for byte.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <set>
#include <string>

#include "FakeDialogs.h"
#include "ModalAnswer.h"
#include "SheetFixture.h"
#include "ShownTexts.h"
#include "catalogues/UCatalogues.h"
#include "designs/UHullSpecials.h"
#include "info/UBeams.h"
#include "info/UFight.h"
#include "info/UInfoWindows.h"
#include "sheet/UHullTable.h"
#include "sheet/USheetActions.h"
#include "sheet/USheetDesign.h"
#include "shell/ULanguage.h"
#include "widgets/UDisplayText.h"

namespace {

// Installs a language and delivers the change to every window at once.
void Speak(TLanguage language) {
  ASSERT_TRUE(ApplyLanguage(language));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The source texts again for every window.
void ClearLanguageEverywhere() {
  ClearLanguage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

class EnglishSheetTest : public TSheetFixture {
 protected:
  void TearDown() override {
    ClearLanguageEverywhere();
    TSheetFixture::TearDown();
  }
};

class LanguageTest : public ::testing::Test {
 protected:
  void TearDown() override { ClearLanguageEverywhere(); }
};

// Every race's full name, on its sheet and in its copy: in Spanish as the sheets have always
// shown it, in English the race window's title with "The " where the game's names have it.
TEST_F(EnglishSheetTest, EveryRaceIsNamedInTheLanguageSpoken) {
  const struct {
    const char* spanish;
    const char* english;
  } names[kRaceCount] = {
      {"The Solar Federation", "The Solar Federation"},
      {"The Lizard Alliance", "The Lizard Alliance"},
      {"The Empire Of The Birds", "The Empire Of The Birds"},
      {"The Fascist Empire", "The Fascist Empire"},
      {"The Privateers Bands", "The Privateers Bands"},
      {"Unidad Cyborg", "The Borg Unity"},
      {"La Confederación Cristalina", "The Crystal Confederation"},
      {"El Imperio", "The Evil Empire"},
      {"Robotic Imperium", "Robotic Imperium"},
      {"La Alianza Rebelde", "The Rebel Alliance"},
      {"Las Colonias Perdidas del Hombre", "The Colonies Of Man"},
  };
  for (const TLanguage language : {TLanguage::English, TLanguage::Spanish}) {
    Speak(language);
    for (int race = 0; race < kRaceCount; ++race) {
      const QString name = QString::fromUtf8(language == TLanguage::English ? names[race].english
                                                                            : names[race].spanish);
      const TFFichaBase& sheet = Open(race);
      EXPECT_EQ(sheet.LImperio->text(), name);
      EXPECT_EQ(EmpireNames().at(race), name);
      CopySheet(sheet);
      EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(name + ": "))
          << QGuiApplication::clipboard()->text().toStdString();
    }
  }
}

// The sheet's fixed captions and hints in English, whatever the hull.
struct TEnglishCaption {
  TLabel* TFFichaBase::*label;
  const char* text;
};
const TEnglishCaption kCaptions[] = {
    {&TFFichaBase::Label2, "Hull"},
    {&TFFichaBase::Label3, "Engines"},
    {&TFFichaBase::Label4, "Beams"},
    {&TFFichaBase::LTota, "MCs Needed"},
    {&TFFichaBase::Label11, "Mass"},
    {&TFFichaBase::Label12, "Hold"},
    {&TFFichaBase::Label14, "Crew"},
    {&TFFichaBase::Label15, "Specials:"},
    {&TFFichaBase::Label25, "Total Mass:"},
    {&TFFichaBase::Label5, "Ore Needed"},
    {&TFFichaBase::Label19, "Image"},
    {&TFFichaBase::Label21, "Image"},
    {&TFFichaBase::Label23, "Image"},
    {&TFFichaBase::Label20, "Not Available"},
    {&TFFichaBase::Label22, "Not Available"},
    {&TFFichaBase::Label24, "Not Available"},
    {&TFFichaBase::Label1, "MC"},
    {&TFFichaBase::Label18, "MC"},
    {&TFFichaBase::Label6, "Tec Level"},
    {&TFFichaBase::Label17, "Fuel"},
    {&TFFichaBase::Label13, "Fuel+Cargo:"},
    {&TFFichaBase::Label8, "Duranium"},
    {&TFFichaBase::Label9, "Tritanium"},
    {&TFFichaBase::Label10, " Molybdenium"},
};
const TEnglishCaption kHints[] = {
    {&TFFichaBase::LEngineName, "Engine Info"},
    {&TFFichaBase::LBeamName, "Beams Info"},
    {&TFFichaBase::LTorpName, "Torps Info"},
};
const struct {
  QToolButton* TFFichaBase::*button;
  const char* name;
  const char* hint;
} kButtons[] = {
    {&TFFichaBase::SpeedButton2, "Previous Ship", "Previous Ship (Ctrl+PgUp)"},
    {&TFFichaBase::SpeedButton3, "Close", "Close"},
    {&TFFichaBase::SpeedButton1, "Next Ship", "Next Ship (Ctrl+PgDown)"},
};

// A sheet of each kind built in English shows the English captions, hints and the
// captions of its hull, and no Spanish text is left in it.
TEST_F(EnglishSheetTest, EachKindOfSheetShowsTheEnglishCaptions) {
  Speak(TLanguage::English);
  const struct {
    THullKind kind;
    const char* bays;      // Label7, null where the fourth row is hidden
    const char* ordnance;  // LFighTorp
    const char* hint;      // LFighTorp's tooltip
    const char* mines;     // LMines with 3 torpedoes, null without launchers
    const char* special;   // LSpecial1
  } cases[] = {
      {THullKind::BeamShip, nullptr, nullptr, nullptr, nullptr, ""},
      {THullKind::TorpedoShip, "Launchers", "Torpedoes", "Torps Info", "3 Mines", ""},
      {THullKind::Carrier, "Fighter Bays", "Fighters", "Fighters Info", nullptr,
       "Heats planets to 50ºC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kHullKinds[HullNumber(c.kind) - 1].what);
    Open();
    GoTo(c.kind);
    sheet->SpinFighTorps->setValue(3);
    for (const auto& caption : kCaptions) {
      EXPECT_EQ(Text(sheet.get()->*caption.label), QString::fromUtf8(caption.text));
    }
    for (const auto& hint : kHints) {
      EXPECT_EQ((sheet.get()->*hint.label)->toolTip(), QString::fromUtf8(hint.text));
    }
    for (const auto& row : kButtons) {
      EXPECT_EQ((sheet.get()->*row.button)->accessibleName(), row.name);
      EXPECT_EQ((sheet.get()->*row.button)->toolTip(), row.hint);
    }
    EXPECT_EQ(Text(sheet->LSpecial1), QString::fromUtf8(c.special));
    EXPECT_EQ(sheet->Label7->isVisibleTo(sheet.get()), c.bays != nullptr);
    if (c.bays != nullptr) {
      EXPECT_EQ(Text(sheet->Label7), c.bays);
      EXPECT_EQ(sheet->ETorps->accessibleName(), c.bays);
      EXPECT_EQ(Text(sheet->LFighTorp), c.ordnance);
      EXPECT_EQ(sheet->LFighTorp->toolTip(), c.hint);
      EXPECT_EQ(sheet->SpinFighTorps->accessibleName(), c.ordnance);
    }
    EXPECT_EQ(sheet->Label16->isVisibleTo(sheet.get()), c.mines != nullptr);
    if (c.mines != nullptr) {
      EXPECT_EQ(Text(sheet->Label16), "Minefield Size");
      EXPECT_EQ(Text(sheet->LMines), c.mines);
      EXPECT_EQ(Text(sheet->LMS), "1 LY");
    }
    EXPECT_EQ(SpanishAmong(ShownTexts(*sheet)).join('\n').toStdString(), "");
  }
}

// English, Spanish and English again on an open sheet, its hull table and an info window:
// each switch takes effect at once, and each language reads exactly as it did before.
TEST_F(EnglishSheetTest, SwitchingLanguageRetranslatesOpenWindowsAtOnce) {
  TInfoWindows infoWindows;
  Open();
  GoTo(THullKind::TorpedoShip);
  sheet->SpinFighTorps->setValue(3);
  THullTableWindow* table = ShowHullTable(sheet.get());
  sheet->LEngineNameClick();
  const QWidget& engine = infoWindows.Window(TInfoKind::Engine);
  // The sheet's texts and its hull table's, a window of its own.
  const auto sheetTexts = [this, table] { return ShownTexts(*sheet) + ShownTexts(*table); };
  const QStringList spanishSheet = sheetTexts();
  const QStringList spanishEngine = ShownTexts(engine);

  Speak(TLanguage::English);
  EXPECT_EQ(Text(sheet->Label2), "Hull");
  EXPECT_EQ(Text(sheet->Label16), "Minefield Size");
  EXPECT_EQ(Text(sheet->LMines), "3 Mines");
  EXPECT_EQ(sheet->actions().at(0)->text(), "Copy sheet");
  EXPECT_EQ(table->windowTitle(), "Hulls - Solar Federation");
  EXPECT_EQ(table->Table->accessibleName(), table->windowTitle());
  EXPECT_EQ(table->Model->headerData(0, Qt::Horizontal).toString(), "Hull");
  EXPECT_EQ(table->Model->headerData(9, Qt::Horizontal, Qt::ToolTipRole).toString(), "Crew");
  EXPECT_EQ(engine.windowTitle().trimmed(), "Engine 1");  // a part's name is no text of ours
  const QStringList englishSheet = sheetTexts();
  const QStringList englishEngine = ShownTexts(engine);
  EXPECT_NE(englishSheet, spanishSheet);

  Speak(TLanguage::Spanish);
  EXPECT_EQ(sheetTexts(), spanishSheet);
  EXPECT_EQ(ShownTexts(engine), spanishEngine);
  Speak(TLanguage::English);
  EXPECT_EQ(sheetTexts(), englishSheet);
  EXPECT_EQ(ShownTexts(engine), englishEngine);
}

// The captions that follow the ship, hidden rows included, are written again from what the
// sheet showed: hulls shown in English read in Spanish as if they had been shown there.
TEST_F(EnglishSheetTest, CaptionsThatFollowTheShipAreWrittenFromTheHullsShown) {
  auto showHulls = [this] {
    Open();
    GoTo(THullKind::TorpedoShip);
    sheet->SpinFighTorps->setValue(3);
    GoTo(THullKind::Carrier);
  };
  showHulls();
  const QStringList spanish = ShownTexts(*sheet);
  EXPECT_EQ(Text(sheet->Label7), "Fighter Bays");
  EXPECT_EQ(Text(sheet->Label16), "Minfield size");  // hidden, as the torpedo ship left it

  Speak(TLanguage::English);
  Reload();
  showHulls();
  EXPECT_EQ(Text(sheet->LFighTorp), "Fighters");
  EXPECT_EQ(sheet->LFighTorp->toolTip(), "Fighters Info");
  EXPECT_EQ(Text(sheet->LSpecial1), "Heats planets to 50ºC");
  Speak(TLanguage::Spanish);
  EXPECT_EQ(ShownTexts(*sheet), spanish);
  EXPECT_EQ(Text(sheet->LSpecial1), "Calienta planetas hasta los 50ºC");
}

// The sheet's commands and the boxes they open speak English; a change of language renames
// the commands at once.
TEST_F(EnglishSheetTest, TheSheetsCommandsAndTheirBoxesSpeakEnglish) {
  Open();
  auto commands = [this] {
    QStringList texts;
    for (const QAction* action : sheet->actions()) texts << action->text();
    return texts;
  };
  const QStringList spanish = commands();
  Speak(TLanguage::English);
  EXPECT_EQ(commands(), QStringList({"Copy sheet", "Hull table", "Range and weapons", "Paste sheet",
                                     "Save design", "Save image..."}));

  TFakeDialogs dialogs;
  sheet->findChild<QAction*>("GuardarImagen")->trigger();  // cancelled
  ASSERT_EQ(dialogs.saveRequests.size(), 1U);
  EXPECT_EQ(dialogs.saveRequests[0].title, "Save image");
  EXPECT_EQ(dialogs.saveRequests[0].filter, "PNG images (*.png)");
  EXPECT_NE(dialogs.saveRequests[0].fileName, "imagen.png");  // a name chosen before stays
  sheet->findChild<QAction*>("GuardarDiseno")->trigger();     // cancelled
  ASSERT_EQ(dialogs.asked.size(), 1);
  EXPECT_TRUE(dialogs.asked[0].startsWith("Save design | Design name: | "))
      << dialogs.asked[0].toStdString();
  TDesign other = DesignOfSheet(*sheet);
  other.race = 1;
  EXPECT_EQ(SetDesign(*sheet, other), "it is a design of another race");

  Speak(TLanguage::Spanish);
  EXPECT_EQ(commands(), spanish);
}

// Marks every text of the info windows, whose English texts are the Spanish ones, so that
// a change of language shows.
class TMarkingTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "TFInfoTec") != 0) return {};
    return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
  }
  bool isEmpty() const override { return false; }
};

// An info window's captions, and its title until a part's name replaces it, follow a change
// of language at once; its figures and a part's name stay.
TEST_F(LanguageTest, InfoWindowCaptionsAndTitleFollowAChangeAtOnce) {
  TTempDir dir;
  dir.Write("BEAMSPEC.DAT", BeamRecord("Glint Ray", {-5, 1, 0, 3, 4, 1, -32768, 32767}));
  TBeamSpecs specs(dir.Path());
  ASSERT_TRUE(specs.Open());
  TFInfoBeams beams;
  beams.Ini(specs);
  TFInfoFight fighter;
  const QStringList before = ShownTexts(beams) + ShownTexts(fighter);

  TMarkingTranslator marks;
  QCoreApplication::installTranslator(&marks);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(beams.windowTitle(), "Glint Ray");
  EXPECT_EQ(beams.Label7->text(), "<K. Power>");
  EXPECT_EQ(beams.Label4->text(), "<Molibdenium>");
  EXPECT_EQ(beams.LKill->text(), "-32768 gw");
  EXPECT_EQ(fighter.windowTitle(), "<Fighters>");
  EXPECT_EQ(fighter.Label5->text(), "<Built in a Starbase>");
  EXPECT_EQ(fighter.LSCost->text(), "<5 Supplies>");
  EXPECT_EQ(fighter.Label9->text(), "1 gw");

  QCoreApplication::removeTranslator(&marks);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(ShownTexts(beams) + ShownTexts(fighter), before);
}

// The program's own notice box reads English in English; the data set's warning box reads
// "Warning" and "OK" in any language.
TEST_F(LanguageTest, TheNoticeBoxIsTranslatedAndTheWarningBoxIsNot) {
  const struct {
    bool english;
    const char* title;
    const char* button;
  } cases[] = {{false, "Aviso", "Aceptar"}, {true, "Notice", "OK"}};
  for (const auto& c : cases) {
    if (c.english) {
      ASSERT_TRUE(ApplyLanguage(TLanguage::English));
    }
    for (const bool notice : {true, false}) {
      QStringList seen;
      const auto answer = AnswerNextModal([&seen](QDialog& box) {
        seen << box.windowTitle();
        for (const QAbstractButton* button : static_cast<QMessageBox&>(box).buttons()) {
          seen << button->text();
        }
      });
      notice ? Dialogs().Notice(QStringLiteral("x")) : Dialogs().Warning(QStringLiteral("x"));
      EXPECT_EQ(seen, notice ? QStringList({c.title, c.button}) : QStringList({"Warning", "OK"}));
    }
  }
}

// The table of special abilities holds exactly the texts the hull catalogue gives, and
// each reads in English as the sheet shows it.
TEST_F(LanguageTest, TheSpecialsTableCoversTheCataloguesAbilitiesAndEachReadsInEnglish) {
  std::set<std::string> catalogue;
  for (int hull = 0; hull <= 1000; ++hull) {
    const auto [first, second] = SpecialsOfHull(hull);
    for (const std::string& special : {first, second}) {
      if (!special.empty()) catalogue.insert(GameText(special).toStdString());
    }
  }
  const std::set<std::string> table(kHullSpecials.begin(), kHullSpecials.end());
  EXPECT_EQ(table, catalogue);
  EXPECT_EQ(table.size(), kHullSpecials.size());  // none twice

  const struct {
    const char* spanish;
    const char* english;
  } cases[] = {
      {"Calienta planetas hasta los 50\272C", "Heats planets to 50ºC"},
      {"Rayo Tachyon (Anti-Cloak)", "Tachyon Beam (Anti-Cloak)"},
      {"Enfr\355a planetas hasta los 50\272C", "Cools planets to 50ºC"},
      {"Bioscanner", "Bioscanner"},
      {"Generador de combustible", "Fuel Generator"},
      {"Cloak", "Cloak"},
      {"Gravitronic", "Gravitronic"},
      {"GLORY", "GLORY"},
      {"Casino", "Casino"},
      {"Hyperdrive", "Hyperdrive"},
      {"Chunnel", "Chunnel"},
      {"Calienta planets hasta los 100\272C", "Heats planets to 100ºC"},
      {"Asalto Imperial", "Imperial Assault"},
      {"Refiner\355a (mineral -> fuel)", "Refinery (minerals -> fuel)"},
      {"Alquimia (supp. -> mineral)", "Alchemy (supplies -> minerals)"},
  };
  ASSERT_EQ(std::size(cases), kHullSpecials.size());
  ASSERT_TRUE(ApplyLanguage(TLanguage::English));
  for (const auto& c : cases) {
    EXPECT_EQ(HullSpecialText(c.spanish), QString::fromUtf8(c.english)) << c.english;
  }
  ClearLanguage();
  for (const auto& c : cases) EXPECT_EQ(HullSpecialText(c.spanish), GameText(c.spanish));
}

}  // namespace
