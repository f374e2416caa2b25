// The translations as the toolkit gives them: counts in their plural forms in both
// languages, the chosen language's locale for numbers and dates, and the text formats'
// captions from the same entries the windows show.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <iterator>

#include "designs/UDesign.h"
#include "designs/UDesignExport.h"
#include "designs/UTextCaptions.h"
#include "library/UDesignCompare.h"
#include "sheet/URbase.h"
#include "sheet/USheetDesign.h"
#include "shell/ULanguage.h"
#include "tests/SheetFixture.h"

// Texts in a failure's message as they read.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// Installs a language and delivers the change to every window at once.
void Speak(TLanguage language) {
  ASSERT_TRUE(ApplyLanguage(language));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Race 0 holds the hull kinds, then carriers of one and of two fighter bays (hulls 6, 7).
constexpr int kOneBay = 6;
constexpr int kTwoBays = 7;

TBytes CarrierOfBays(const std::string& name, int bays) {
  return HullRecord(name, {3, 0, 12, 22, 32, 400, 200, 4, 300, 5, 120, bays, 0, 0, 300});
}

class PluralTest : public TSheetFixture {
 protected:
  void WriteData(const TTempDir& data) const override {
    WriteHullKinds(data, {CarrierOfBays("Lone Bay", 1), CarrierOfBays("Twin Bay", 2)});
  }
  void TearDown() override {
    ClearLanguage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    TSheetFixture::TearDown();
  }
  // The design of the carrier of that hull carrying that many fighters.
  TDesign Carrier(int hullNumber, int fighters) {
    if (!sheet) Open();
    GoTo(hullNumber);
    TDesign design = DesignOfSheet(*sheet);
    design.ordnance = fighters;
    return design;
  }
  // The comparison's cell of one design in the row of that caption.
  static QString CompareCell(const TDesign& design, const QString& caption) {
    for (const TCompareRow& row : CompareTable({design})) {
      if (row.caption == caption) return row.cells.at(0).text;
    }
    return QStringLiteral("no row ") + caption;
  }
};

struct TPluralCase {
  TLanguage language;
  int hull;
  int count;
  const char* bays;
  const char* fighters;
};
constexpr TPluralCase kComparePlurals[] = {
    {TLanguage::Spanish, kOneBay, 1, "1 hangar", "1 caza"},
    {TLanguage::Spanish, kTwoBays, 2, "2 hangares", "2 cazas"},
    {TLanguage::English, kOneBay, 1, "1 fighter bay", "1 fighter"},
    {TLanguage::English, kTwoBays, 2, "2 fighter bays", "2 fighters"},
};

// The comparison writes a carrier's bays and fighters in the form their count takes, in
// Spanish as in English.
TEST_F(PluralTest, TheComparisonCountsBaysAndFightersInTheirPluralForms) {
  for (const TPluralCase& c : kComparePlurals) {
    SCOPED_TRACE(c.bays);
    Speak(c.language);
    const bool english = c.language == TLanguage::English;
    const TDesign design = Carrier(c.hull, c.count);
    EXPECT_EQ(CompareCell(design, english ? QStringLiteral("Launchers or Fighter Bays")
                                          : QStringLiteral("Lanzadores o hangares")),
              QString::fromUtf8(c.bays));
    EXPECT_EQ(
        CompareCell(design, english ? QStringLiteral("Ordnance") : QStringLiteral("Munición")),
        QString::fromUtf8(c.fighters));
  }
}

// The notices and reports the program adds: one and two of each in both languages.
TEST_F(PluralTest, NoticesAndReportsCountInTheirPluralForms) {
  const struct {
    TLanguage language;
    int count;
    const char* excess;
    const char* present;
  } cases[] = {
      {TLanguage::Spanish, 1, "1 cañón: el casco admite 0", "Ya estaba en la biblioteca: 1."},
      {TLanguage::Spanish, 2, "2 cañones: el casco admite 0", "Ya estaban en la biblioteca: 2."},
      {TLanguage::English, 1, "1 beam: the hull takes 0", "Already in the library: 1."},
      {TLanguage::English, 2, "2 beams: the hull takes 0", "Already in the library: 2."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.excess);
    Speak(c.language);
    EXPECT_EQ(ExcessText({TFitField::Beams, c.count, 0}), QString::fromUtf8(c.excess));
    TImportOutcome outcome;
    outcome.kept = true;
    for (int at = 0; at < c.count; ++at) outcome.present << QStringLiteral("D%1").arg(at);
    const QStringList lines = ImportReport(outcome).summary.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QString::fromUtf8(c.present)))
        << lines.join(QLatin1Char('|')).toStdString();
  }
}

// Each text that counts has its plural forms in each language's file: a text with %n that
// the toolkit gives back unchanged for one and for two has no forms there.
TEST_F(PluralTest, EveryCountingTextHasItsFormsInBothLanguages) {
  const struct {
    const char* context;
    const char* source;
    const char* spanishOne;
    const char* englishTwo;
  } cases[] = {
      {"TFDesignLibrary", "%n hangares", "1 hangar", "2 fighter bays"},
      {"TFDesignLibrary", "¿Borrar los %n diseños seleccionados?",
       "¿Borrar el 1 diseño seleccionado?", "Delete the 2 selected designs?"},
      {"TFBuildPlan", "Líneas nuevas: %n.", "Línea nueva: 1.", "New lines: 2."},
      {"TFitReader", "el casco tiene %n hangares", "el casco tiene 1 hangar",
       "the hull has 2 fighter bays"},
      {"TDesignStore", "acaba a medias tras %n diseños", "acaba a medias tras 1 diseño",
       "it breaks off after 2 designs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Speak(TLanguage::Spanish);
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, 1),
              QString::fromUtf8(c.spanishOne));
    Speak(TLanguage::English);
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, 2),
              QString::fromUtf8(c.englishTwo));
  }
}

class LocaleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ClearLanguage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
};

// The language chosen sets the default locale whatever the desktop's: its decimal point
// and the month names of its dates, the desktop's country where it speaks that language,
// and whole numbers without grouping as the sheet writes them.
TEST_F(LocaleTest, TheChosenLanguageSetsTheDefaultLocaleWithoutGrouping) {
  const struct {
    const char* desktop;
    const char* decimal;
    const char* month;
    TLanguage language;
    QLocale::Language speaks;
    QLocale::Territory territory;
  } cases[] = {
      {"en_US", "2,5", "marzo", TLanguage::Spanish, QLocale::Spanish, QLocale::Spain},
      {"es_MX", "2.5", "marzo", TLanguage::Spanish, QLocale::Spanish, QLocale::Mexico},
      {"es_ES", "2.5", "March", TLanguage::English, QLocale::English, QLocale::UnitedStates},
      {"en_GB", "2.5", "March", TLanguage::English, QLocale::English, QLocale::UnitedKingdom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop);
    ASSERT_TRUE(ApplyLanguage(c.language, QLocale(QString::fromLatin1(c.desktop))));
    const QLocale locale;
    EXPECT_EQ(locale.language(), c.speaks);
    EXPECT_EQ(locale.territory(), c.territory);
    EXPECT_EQ(locale.toString(1234567), QStringLiteral("1234567"));
    EXPECT_EQ(locale.toString(-98765LL), QStringLiteral("-98765"));
    EXPECT_EQ(locale.toString(2.5, 'f', 1), QString::fromLatin1(c.decimal));
    EXPECT_EQ(locale.monthName(3), QString::fromLatin1(c.month));
  }
  ClearLanguage();
  EXPECT_EQ(QLocale(), QLocale::system());
}

class CaptionTableTest : public LocaleTest {};

// The formats' captions in both languages as copies and exports have always written them
// (a change would leave earlier files unreadable), whichever language the interface speaks.
TEST_F(CaptionTableTest, TheFormatsCaptionsReadTheSameInEitherInterfaceLanguage) {
  const struct {
    TCaption caption;
    const char* spanish;
    const char* english;
  } rows[] = {
      {TCaption::Hull, "Casco", "Hull"},
      {TCaption::Engines, "Motores", "Engines"},
      {TCaption::Beams, "Cañones", "Beams"},
      {TCaption::Launchers, "Launchers", "Launchers"},
      {TCaption::Bays, "Fighter Bays", "Fighter Bays"},
      {TCaption::Fuel, "Fuel", "Fuel"},
      {TCaption::Cargo, "Carga", "Cargo"},
      {TCaption::Torpedoes, "Torpedoes", "Torpedoes"},
      {TCaption::Fighters, "Fighters", "Fighters"},
      {TCaption::Minefield, "Minfield size", "Minefield Size"},
      {TCaption::MCs, "MCs", "MCs Needed"},
      {TCaption::Duranium, "Duranium", "Duranium"},
      {TCaption::Tritanium, "Tritanium", "Tritanium"},
      {TCaption::Molybdenum, "Molybdenium", "Molybdenum"},
      {TCaption::TotalMass, "Masa Total", "Total Mass"},
      {TCaption::Mass, "Masa", "Mass"},
      {TCaption::Crew, "Dotación", "Crew"},
      {TCaption::HullFuel, "Fuel casco", "Hull Fuel"},
      {TCaption::HullCargo, "Carga casco", "Hold"},
      {TCaption::FuelCargo, "Fuel+Cargo", "Fuel+Cargo"},
      {TCaption::Specials, "Misiones Especials", "Specials"},
      {TCaption::Level, "Tec Level", "Tech Level"},
      {TCaption::Cost, "MC", "MC"},
      {TCaption::Place, "n.º", "No."},
      {TCaption::Mines, "Minas", "Mines"},
      {TCaption::Design, "Diseño", "Design"},
      {TCaption::Note, "Nota", "Note"},
      {TCaption::Created, "Creado", "Created"},
      {TCaption::Changed, "Cambiado", "Changed"},
      {TCaption::Counts, "Cuentas", "Counts"},
      {TCaption::CountBeams, "cañones", "beams"},
      {TCaption::CountLaunchers, "lanzadores", "launchers"},
      {TCaption::CountOrdnance, "munición", "ordnance"},
      {TCaption::CountFuel, "fuel", "fuel"},
      {TCaption::CountCargo, "carga", "cargo"},
  };
  static_assert(std::size(rows) == kCaptionCount);
  for (const TLanguage interface : {TLanguage::Spanish, TLanguage::English}) {
    ASSERT_TRUE(ApplyLanguage(interface));
    for (const auto& row : rows) {
      SCOPED_TRACE(row.english);
      EXPECT_EQ(CaptionText(row.caption, TLanguage::Spanish), QString::fromUtf8(row.spanish));
      EXPECT_EQ(CaptionText(row.caption, TLanguage::English), QString::fromUtf8(row.english));
      EXPECT_EQ(CaptionOf(QString::fromUtf8(row.spanish)), row.caption);
      EXPECT_EQ(CaptionOf(QString::fromUtf8(row.english)), row.caption);
    }
  }
}

// On the plural suite's data set, whose race 0 has a torpedo ship with a minefield.
class CaptionAgreementTest : public PluralTest {};

// A caption the sheet, its copy and the comparison all show reads the same in each: the
// comparison's rows that name a format's caption take the copy's words.
TEST_F(CaptionAgreementTest, TheSheetItsCopyAndTheComparisonShareEachCaption) {
  Speak(TLanguage::English);
  Open();
  GoTo(THullKind::TorpedoShip);
  ASSERT_TRUE(sheet->Label16->isVisibleTo(sheet.get()));
  EXPECT_EQ(sheet->Label16->text(), QStringLiteral("Minefield Size"));
  sheet->findChild<QAction*>(QStringLiteral("CopySheet"))->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("\nMinefield Size: ")))
      << QGuiApplication::clipboard()->text().toStdString();
  QStringList captions;
  for (const TCompareRow& row : CompareTable({DesignOfSheet(*sheet)})) captions << row.caption;
  EXPECT_EQ(captions, QStringList({"Hull",
                                   "Crew",
                                   "Hull Fuel",
                                   "Hold",
                                   "Engines",
                                   "Beams",
                                   "Launchers or Fighter Bays",
                                   "Ordnance",
                                   "Fuel",
                                   "Cargo",
                                   "Hull Tech Level",
                                   "Engines Tech Level",
                                   "Beams Tech Level",
                                   "Torpedoes Tech Level",
                                   "MC",
                                   "Ordnance MC",
                                   "MC with ordnance",
                                   "Tritanium",
                                   "Duranium",
                                   "Molybdenum",
                                   "Mass",
                                   "Range at warp 9 (full tank)",
                                   "Economic warp",
                                   "Beams (kill/damage)",
                                   "Torpedoes (kill/damage)",
                                   "Minefield Size",
                                   "Minefield radius"}));
  for (const QString& caption : captions) {
    if (const std::optional<TCaption> format = CaptionOf(caption)) {
      EXPECT_EQ(caption, CaptionText(*format, TLanguage::English));
    }
  }
}

}  // namespace
