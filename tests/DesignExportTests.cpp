// Designs as a text file: every design is written, those whose hull or components the
// loaded data set lacks too, and each reads back whole, both on that data set (kept,
// greyed) and on one that has its parts (with the figures the data set gives). Importing
// into the library adds each design once, from an export or from a designs file.

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "DesignPrint.h"
#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignExport.h"
#include "designs/UDesignStore.h"
#include "designs/UFitText.h"
#include "designs/UTextCaptions.h"
#include "designs/UTextLanguage.h"
#include "sheet/USheetDesign.h"
#include "shell/UDataSet.h"

namespace {

// A design of the entry's hull, its parts and loads varied by n, within every capacity.
TDesign Fitted(int entry, int n) {
  auto field = [entry](int code) {
    return std::max<std::int64_t>(HullSpecs->EntryField(entry, code), 0);
  };
  auto part = [n](const TComponentSpecs& specs) {
    const int index = n % specs.Count();
    return TComponentPart{DataSetName(specs.NameAt(index)), index};
  };
  TDesign design;
  design.name = QStringLiteral("Diseño %1").arg(n);
  design.race = HullSpecs->Entry(entry).race;
  design.hull = DataSetName(HullSpecs->EntryName(entry));
  design.hullNumber = HullSpecs->Entry(entry).hullNumber;
  design.engine = part(*EngSpecs);
  if (field(kBeamMounts) > 0) {
    design.beam = part(*BeamSpecs);
    design.beams = field(kBeamMounts) - n % 2;
  }
  if (field(kTorpLaunchers) > 0) design.torpedo = part(*TorpSpecs);
  design.launchers = field(kFighterBays) > 0
                         ? field(kFighterBays)
                         : std::max<std::int64_t>(field(kTorpLaunchers) - n % 2, 0);
  design.ordnance = design.launchers > 0 ? field(kCargo) / 3 : 0;
  design.cargo = field(kCargo) / 2;
  design.fuel = field(kFuel) - n % 7;
  design.note = QStringLiteral("nota %1\ncon \\ y\r").arg(n);
  design.created = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, n % 1000), Qt::UTC);
  design.changed = design.created.addDays(n);
  return design;
}

class DesignExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadDataSet(BRENNIC_SAMPLE_DIR));
    empires = EmpireNames();
    for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
      designs.push_back(Fitted(entry, entry));
      fits << FitText(designs.back(), empires);
    }
  }
  void TearDown() override {
    SetTextLanguage(TLanguage::Spanish);  // the captions of the source texts again
    ReleaseDataSet();
  }
  static TImport Import(const QString& text, const QStringList& empires) {
    return ReadImport(text, empires);
  }
  // The sample data set with the first engine, beam and torpedo system renamed.
  void WriteSampleWithoutTheFirstComponents(const TTempDir& dir) {
    for (const char* name :
         {"HULLSPEC.DAT", "TRUEHULL.DAT", "ENGSPEC.DAT", "BEAMSPEC.DAT", "TORPSPEC.DAT"}) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(BRENNIC_SAMPLE_DIR "/") + name, Q(dir.File(name))));
    }
    for (const char* name : {"ENGSPEC.DAT", "BEAMSPEC.DAT", "TORPSPEC.DAT"}) {
      TBytes bytes = dir.Read(name);
      TBytes renamed;
      AppendName(renamed, "Pieza Ausente", 20);
      std::copy(renamed.begin(), renamed.end(), bytes.begin());
      dir.Write(name, bytes);
    }
  }

  QStringList empires;
  std::vector<TDesign> designs;  // one per hull of the sample data set
  QStringList fits;              // their texts on the sample data set
};

TEST_F(DesignExportTest, EveryDesignIsWrittenAndComesBackWholeWhateverTheDataSetLacks) {
  TTempDir small, renamed;
  WriteSmallDataSet(small);
  WriteSampleWithoutTheFirstComponents(renamed);
  for (const std::string& dir : {std::string(BRENNIC_SAMPLE_DIR), small.Path(), renamed.Path()}) {
    SCOPED_TRACE(dir);
    ASSERT_TRUE(LoadDataSet(dir));
    const int lacking = static_cast<int>(std::count_if(
        designs.begin(), designs.end(), [](const TDesign& d) { return !ResolveDesign(d).Ok(); }));
    EXPECT_EQ(lacking > 0, dir != BRENNIC_SAMPLE_DIR) << lacking;
    const QString text = ExportText(designs, empires);
    for (const TDesign& design : designs) {
      if (!ResolveDesign(design).Ok()) {
        EXPECT_FALSE(FitText(design, empires).contains(QStringLiteral(" MC")))
            << FitText(design, empires).toStdString();
      }
    }

    // On the data set it was written on: every design, those it lacks kept as they were.
    const TImport here = Import(text, empires);
    EXPECT_TRUE(here.refused.isEmpty()) << here.refused.join('\n').toStdString();
    EXPECT_EQ(here.designs, designs);

    // On the sample data set: every design, fitted again, with the sample's figures.
    ASSERT_TRUE(LoadDataSet(BRENNIC_SAMPLE_DIR));
    const TImport there = Import(text, empires);
    EXPECT_TRUE(there.refused.isEmpty()) << there.refused.join('\n').toStdString();
    ASSERT_EQ(there.designs, designs);
    for (std::size_t at = 0; at < designs.size(); ++at) {
      EXPECT_EQ(FitText(there.designs[at], empires), fits.at(static_cast<qsizetype>(at)));
    }
  }
}

// An export written in either language reads back in the other, races' names and captions.
TEST_F(DesignExportTest, AnExportInOneLanguageReadsInTheOther) {
  for (const TLanguage written : {TLanguage::English, TLanguage::Spanish}) {
    const TLanguage reading =
        written == TLanguage::English ? TLanguage::Spanish : TLanguage::English;
    SetTextLanguage(written);
    const QString text = ExportText(designs, EmpireNames(written));
    SetTextLanguage(reading);
    const TImport read = ReadImport(text, {EmpireNames(reading), EmpireNames(written)});
    EXPECT_TRUE(read.refused.isEmpty()) << read.refused.join('\n').toStdString();
    EXPECT_EQ(read.designs, designs);
  }
}

// Kept or refused: what an imported block without figures must give, and what a paste,
// which fits the sheet now, refuses of it.
TEST_F(DesignExportTest, APartTheDataSetLacksIsKeptOnlyWhereTheTextGivesItsPlace) {
  const QString race = empires.at(0) + QStringLiteral(": ");
  struct TCase {
    const char* text;
    const char* refusal;  // empty: kept on import
    int line;             // the line named
  } const cases[] = {
      {"Casco Fantasma\nCasco: n.º 90\nMotores: Motor Fantasma, n.º 4\nCañones: 3 x Rayo, "
       "n.º 2\nLaunchers: 2 x Mina, n.º 1\nFuel: 10 Kt\nCarga: 5 Kt\nTorpedoes: 4",
       "", 0},
      {"Casco Fantasma\nMotores: Motor, n.º 4\nFuel: 10 Kt\nCarga: 5 Kt", "no tiene el casco", 1},
      {"Casco Fantasma\nCasco: n.º 90\nMotores: Motor Fantasma\nFuel: 10 Kt\nCarga: 5 Kt",
       "falta el número", 3},
      {"Casco Fantasma\nCasco: n.º 90\nMotores: 3 x 2 x Motor, n.º 4\nFuel: 10 Kt\nCarga: 5 Kt",
       "nombre del motor", 3},
      {"Casco Fantasma\nCasco: n.º 90\nCañones: -1 x Rayo, n.º 2\nFuel: 10 Kt\nCarga: 5 Kt",
       "cantidad", 3},
      {"Casco Fantasma\nCasco: n.º 90\nLaunchers: 2 x Mina, n.º 1\nFighter Bays: 2\nFuel: 10 "
       "Kt\nCarga: 5 Kt",
       "repetida", 4},
      {"Casco Fantasma\nCasco: n.º 90\nFuel: diez Kt", "cantidad", 3},
  };
  for (const TCase& test : cases) {
    const QString text = race + QString::fromUtf8(test.text);
    SCOPED_TRACE(text.toStdString());
    const TFitReading kept = ReadFit(text, empires, -1, 1, TMissingParts::Kept);
    if (*test.refusal == '\0') {
      ASSERT_TRUE(kept.design) << kept.error.Message().toStdString();
      EXPECT_EQ(kept.design->hullNumber, 90);
      EXPECT_EQ(kept.design->engine, (TComponentPart{QStringLiteral("Motor Fantasma"), 3}));
      EXPECT_EQ(kept.design->beams, 3);
      EXPECT_EQ(kept.design->torpedo, (TComponentPart{QStringLiteral("Mina"), 0}));
      EXPECT_EQ(kept.design->ordnance, 4);
      EXPECT_FALSE(ResolveDesign(*kept.design).Ok());
      EXPECT_FALSE(ReadFit(text, empires, 0).design);  // a paste wants the parts here
    } else {
      ASSERT_FALSE(kept.design);
      EXPECT_TRUE(kept.error.why.contains(QString::fromUtf8(test.refusal)))
          << kept.error.Message().toStdString();
      EXPECT_EQ(kept.error.line, test.line);
    }
  }
}

// A paste refused and a part missing name the beam in its own letters.
TEST_F(DesignExportTest, ReasonsNameABeamInItsOwnLetters) {
  const auto armed = std::find_if(designs.begin(), designs.end(),
                                  [](const TDesign& design) { return design.beams > 0; });
  ASSERT_NE(armed, designs.end());
  QStringList lines = fits.at(armed - designs.begin()).split('\n');
  for (QString& line : lines) {
    if (line.startsWith(QStringLiteral("Cañones: "))) line = QStringLiteral("Cañones: 3");
  }
  EXPECT_EQ(ReadFit(lines.join('\n'), empires).error.why,
            QStringLiteral("falta el nombre del cañón"));
  TDesign missing = *armed;
  missing.beam = {QStringLiteral("Rayo Ausente"), -1};
  EXPECT_EQ(ResolveDesign(missing).missing, QStringLiteral("falta el cañón Rayo Ausente"));
}

// Designs of every kind of hull, carriers with the launchers they keep whatever they are,
// imported into a library from an export and from a designs file: every field comes back,
// and imported again nothing is added twice.
// Every caption of the text formats reads back as itself from either language: no caption
// of one kind reads as another's.
TEST(TextCaptionsTest, EachCaptionReadsAsItselfInBothLanguages) {
  for (int at = 0; at < kCaptionCount; ++at) {
    const auto caption = static_cast<TCaption>(at);
    for (const TLanguage language : {TLanguage::Spanish, TLanguage::English}) {
      EXPECT_EQ(CaptionOf(CaptionText(caption, language)), caption)
          << CaptionText(caption, language).toStdString();
    }
  }
  EXPECT_EQ(CaptionText(TCaption::Engines, TLanguage::Spanish), "Motores");
  EXPECT_EQ(CaptionText(TCaption::Engines, TLanguage::English), "Engines");
  EXPECT_EQ(CaptionOf("Engine"), std::nullopt);
}

TEST(DesignImportTest, EveryKindOfHullComesBackOnceFromAnExportOrADesignsFile) {
  TTempDir data, store;
  WriteHullKinds(data);
  ASSERT_TRUE(LoadDataSet(data.Path()));
  const QStringList empires = EmpireNames();
  std::vector<TDesign> designs;
  for (const THullKindRow& row : kHullKinds) {
    int entry = 0;
    while (HullSpecs->Entry(entry).race != 0 ||
           HullSpecs->Entry(entry).hullNumber != HullNumber(row.kind)) {
      ++entry;
    }
    TShipFit fit(0, entry, {1, 2, 3});
    fit.SetFuel(7);
    TDesign design = DesignOfFit(fit);
    design.name = QString::fromLatin1(row.what);
    design.note = QStringLiteral("nota de %1").arg(design.name);
    design.created = QDateTime(QDate(2026, 4, 1), QTime(9, 0, 0, 5), Qt::UTC);
    design.changed = design.created.addDays(3);
    designs.push_back(design);
    // Kept with no launchers, as a design may be whatever its hull.
    design.name += QStringLiteral(" sin lanzadores");
    design.launchers = 0;
    designs.push_back(design);
  }
  const std::size_t count = designs.size();
  // An export written in English reads back as one in Spanish does.
  SetTextLanguage(TLanguage::English);
  const QByteArray english = ExportText(designs, empires).toUtf8();
  SetTextLanguage(TLanguage::Spanish);
  EXPECT_TRUE(english.contains("\nDesign: ") && english.contains("\nEngines: ") &&
              english.contains("\nCounts: beams ") && !english.contains("Cuentas"))
      << english.toStdString();
  const QByteArray kinds[] = {ExportText(designs, empires).toUtf8(), english, DesignsJson(designs)};
  for (const QByteArray& bytes : kinds) {
    SCOPED_TRACE(bytes.left(30).toStdString());
    TDesignStore library(QString::fromStdString(store.File(std::to_string(bytes.size()))));
    library.SetNotice([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    const TImportOutcome first = ImportInto(library, bytes, empires);
    EXPECT_EQ(library.Designs(), designs);
    EXPECT_EQ(first.added.size(), count);
    EXPECT_TRUE(first.renamed.empty() && first.present.isEmpty() && first.refused.isEmpty());
    const TImportOutcome again = ImportInto(library, bytes, empires);
    EXPECT_EQ(ImportReport(again).summary,
              QStringLiteral("Diseños añadidos: 0.\nYa estaban en la biblioteca: %1.").arg(count));
    EXPECT_EQ(library.Designs(), designs);
  }

  // A designs file cut short in its fourth design: the three before the cut.
  const QByteArray json = DesignsJson(designs);
  TDesignStore library(QString::fromStdString(store.File("cut.json")));
  const TImportOutcome cut = ImportInto(
      library,
      json.left(json.indexOf(QStringLiteral("\"name\": \"%1\"").arg(designs[3].name).toUtf8())),
      empires);
  EXPECT_EQ(library.Designs(), std::vector<TDesign>(designs.begin(), designs.begin() + 3));
  EXPECT_TRUE(ImportReport(cut).summary.startsWith(
      QStringLiteral("Diseños añadidos: 3.\nEl archivo de "
                     "diseños:\nacaba a medias tras 3 diseños")))
      << ImportReport(cut).summary.toStdString();
  ReleaseDataSet();
}

}  // namespace
