// A starbase's build plan: the tech it needs and what it costs, its figures worked out by
// hand on the hull kinds' data set, its copied text and CSV (in either language), and its
// file.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <map>
#include <memory>

#include "Fixture.h"
#include "designs/UDesignStore.h"
#include "designs/UPlanStore.h"
#include "library/UBuildPlanWindow.h"
#include "shell/UDataSet.h"
#include "shell/ULanguage.h"

namespace {

TEST(TechCostTest, EachStepFromLToLPlusOneCostsAHundredTimesL) {
  const struct {
    int from, to;
    std::int64_t mc;
  } cases[] = {
      {1, 1, 0}, {6, 6, 0}, {1, 2, 100}, {1, 10, 4500}, {3, 7, 1800}, {9, 10, 900}, {7, 3, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TechCost(c.from, c.to), c.mc) << c.from << " → " << c.to;
  }
}

// The hull kinds' data set (race 0) and a hull costing nothing, and three designs on it.
// Component n of the data set: engine cost 10n, tri n, dur n+1, mol n+2; beam cost n,
// tri n+1, dur n+2, mol n+3, mass n+4; torpedo cost n, launcher 2n, tri n+1, dur n+2,
// mol n+3, mass n+4; each of tech level n. A fighter is 100 MC, 3 tri, 2 mol, mass 1; a
// torpedo its cost and 1 of each mineral and mass.
//
// Lanza: Lancet (tech 1: 80 MC, tri 10, dur 20, mol 30, mass 100, 2 engines), engine 2,
//   4 × beam 3, fuel 50, cargo 10:
//   MC 80 + 2×20 + 4×3 = 132; tri 10 + 2×2 + 4×4 = 30; dur 20 + 2×3 + 4×5 = 46;
//   mol 30 + 2×4 + 4×6 = 62; mass 100 + 4×7 + 50 + 10 = 188. Needs hull 1, engine 2, beam 3.
// Guardia: Warden (tech 3: 120 MC, tri 11, dur 21, mol 31, mass 150, 3 engines), engine 1,
//   2 × beam 1, 3 × torpedo 4, 20 torpedoes:
//   MC 120 + 3×10 + 2×1 + 3×8 = 176, ordnance 20×4 = 80; tri 11 + 3 + 4 + 15 + 20 = 53;
//   dur 21 + 6 + 6 + 18 + 20 = 71; mol 31 + 9 + 8 + 21 + 20 = 89; mass 150 + 10 + 24 + 20 =
//   204. Needs hull 3, engine 1, beam 1, torpedo 4.
// Colmena: Hive Mother (tech 5: 300 MC, tri 12, dur 22, mol 32, mass 300, 4 engines, 6
//   bays), engine 1, torpedo 10 named but only bays, 10 fighters:
//   MC 300 + 40 = 340, ordnance 1000; tri 12 + 4 + 30 = 46; dur 22 + 8 = 30;
//   mol 32 + 12 + 20 = 64; mass 300 + 10 = 310. Needs hull 5, engine 1; its bays no torpedo.
//
// The starbase: hulls 3, engines 2, beams 3, torpedoes 4; 2800 MC and 500 supplies (money
// 3300), dur 300, tri 400, mol 200. Lanza × 3, Guardia × 2, Colmena × 2:
//   ships: MC 396 + 352 + 680 = 1428, ordnance 0 + 160 + 2000 = 2160, dur 138 + 142 + 60 =
//   340, tri 90 + 106 + 92 = 288, mol 186 + 178 + 128 = 492, mass 564 + 408 + 620 = 1592;
//   tech: hulls 3 → 5 for Colmena, 300 + 400 = 700; total MC 2128;
//   missing: money 2128 + 2160 − 3300 = 988, dur 40, tri 0, mol 292;
//   affordable: Lanza min(3300/132, 300/46, 400/30, 200/62) = 3; Guardia min(3300/256,
//   300/71, 400/53, 200/89) = 2; Colmena min((3300 − 700)/1340, 300/30, 400/46, 200/64) = 1.
class BuildPlanTest : public ::testing::Test {
 protected:
  inline static const TPlan kWorked{{{3, 2, 3, 4}, {2800, 500, 300, 400, 200}},
                                    {{"Lanza", 3}, {"Guardia", 2}, {"Colmena", 2}}};

  void SetUp() override {
    WriteHullKinds(dir, {HullRecord("Nada", {6, 0, 0, 0, 0, 10, 1, 0, 0, 1, 10, 0, 0, 0, 0})});
    ASSERT_TRUE(LoadDataSet(dir.Path()));
    Add("Lanza", "Lancet", 1, {"Engine 2", 1}, {"Beam 3", 2}, {}, {4, 0, 0, 50, 10});
    Add("Guardia", "Warden", 2, {"Engine 1", 0}, {"Beam 1", 0}, {"Torp 4", 3}, {2, 3, 20, 0, 0});
    Add("Colmena", "Hive Mother", 3, {"Engine 1", 0}, {}, {"Torp 10", 9}, {0, 6, 10, 0, 0});
    Add("Vacía", "Nada", 6, {"Engine 1", 0}, {}, {}, {});
    plan = kWorked;
  }
  void TearDown() override { ReleaseDataSet(); }

  void Add(const QString& name, const QString& hull, int number, TComponentPart engine,
           TComponentPart beam, TComponentPart torpedo, TFitLoad load) {
    TDesign& design = designs[name];
    design.name = name;
    design.hull = hull;
    design.hullNumber = number;
    design.engine = std::move(engine);
    design.beam = std::move(beam);
    design.torpedo = std::move(torpedo);
    design.beams = load.beams;
    design.launchers = load.launchersOrBays;
    design.ordnance = load.ordnance;
    design.fuel = load.fuel;
    design.cargo = load.cargo;
  }
  TPlanFigures Figures() const {
    return PlanFigures(plan, [this](const QString& name) -> const TDesign* {
      const auto found = designs.find(name);
      return found == designs.end() ? nullptr : &found->second;
    });
  }

  TTempDir dir;
  std::map<QString, TDesign> designs;
  TPlan plan;
};

TEST_F(BuildPlanTest, FiguresAsWorkedOutByHand) {
  const TPlanFigures figures = Figures();
  const struct {
    TPlanCost unit, line;
    std::array<int, kTechAreas> needs;
    std::array<bool, kTechAreas> above;
    std::int64_t affordable;
  } lines[] = {
      {{132, 0, 46, 30, 62, 188},
       {396, 0, 138, 90, 186, 564},
       {1, 2, 3, 0},
       {false, false, false, false},
       3},
      {{176, 80, 71, 53, 89, 204},
       {352, 160, 142, 106, 178, 408},
       {3, 1, 1, 4},
       {false, false, false, false},
       2},
      {{340, 1000, 30, 46, 64, 310},
       {680, 2000, 60, 92, 128, 620},
       {5, 1, 0, 0},
       {true, false, false, false},
       1},
  };
  ASSERT_EQ(figures.lines.size(), std::size(lines));
  for (std::size_t at = 0; at < std::size(lines); ++at) {
    SCOPED_TRACE(plan.lines[at].design.toStdString());
    const TLineFigures& line = figures.lines[at];
    EXPECT_TRUE(line.reason.isEmpty());
    EXPECT_EQ(line.unit, lines[at].unit);
    EXPECT_EQ(line.line, lines[at].line);
    EXPECT_EQ(line.needs, lines[at].needs);
    EXPECT_EQ(line.above, lines[at].above);
    EXPECT_EQ(line.affordable, lines[at].affordable);
  }
  EXPECT_EQ(figures.ships, (TPlanCost{1428, 2160, 340, 288, 492, 1592}));
  const std::pair<int, int> steps[] = {{3, 5}, {2, 2}, {3, 3}, {4, 4}};
  for (std::size_t area = 0; area < kTechAreas; ++area) {
    EXPECT_EQ(figures.tech[area].from, steps[area].first) << area;
    EXPECT_EQ(figures.tech[area].to, steps[area].second) << area;
    EXPECT_EQ(figures.tech[area].mc, TechCost(steps[area].first, steps[area].second)) << area;
  }
  EXPECT_EQ(figures.techMc, 700);
  EXPECT_EQ(figures.total, (TPlanCost{2128, 2160, 340, 288, 492, 1592}));
  EXPECT_EQ(figures.available, (TPlanCost{3300, 0, 300, 400, 200, 0}));
  EXPECT_EQ(figures.missing, (TPlanCost{988, 0, 40, 0, 292, 0}));
}

// Each change of a quantity or of the starbase, from the worked plan, and every figure after.
TEST_F(BuildPlanTest, QuantityAndStarbaseChangesRecomputeEveryTotal) {
  const struct {
    const char* what;
    std::function<void(TPlan&)> change;
    TPlanCost total;
    std::int64_t techMc;
    TPlanCost missing;
    std::array<std::optional<std::int64_t>, 3> affordable;
  } cases[] = {
      {"Lanza × 5",
       [](TPlan& p) { p.lines[0].quantity = 5; },
       {2392, 2160, 432, 348, 616, 1968},
       700,
       {1252, 0, 132, 0, 416, 0},
       {{3, 2, 1}}},
      {"more stock",
       [](TPlan& p) {
         p.base.stock = {9000, 1000, 1000, 1000, 1000};
       },
       {2128, 2160, 340, 288, 492, 1592},
       700,
       {0, 0, 0, 0, 0, 0},
       {{16, 11, 6}}},
      {"money below Colmena's tech",
       [](TPlan& p) { p.base.stock.mc = 100; },
       {2128, 2160, 340, 288, 492, 1592},
       700,
       {3688, 0, 40, 0, 292, 0},
       {{3, 2, 0}}},
      {"hulls at 5, beams at 1",
       [](TPlan& p) {
         p.base.tech = {5, 2, 1, 4};
       },
       {1428 + 300, 2160, 340, 288, 492, 1592},
       300,
       {588, 0, 40, 0, 292, 0},
       {{3, 2, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plan = kWorked;
    c.change(plan);
    const TPlanFigures figures = Figures();
    EXPECT_EQ(figures.total, c.total);
    EXPECT_EQ(figures.techMc, c.techMc);
    EXPECT_EQ(figures.missing, c.missing);
    for (std::size_t at = 0; at < 3; ++at)
      EXPECT_EQ(figures.lines[at].affordable, c.affordable[at]);
  }
}

TEST_F(BuildPlanTest, AShipCostingNothingHasNoAffordableCount) {
  plan.lines = {{"Vacía", 4}};
  const TPlanFigures figures = Figures();
  ASSERT_TRUE(figures.lines[0].reason.isEmpty());
  EXPECT_EQ(figures.lines[0].line, TPlanCost{});
  EXPECT_EQ(figures.lines[0].affordable, std::nullopt);
}

// A line whose design is gone, or whose parts the data set lacks, adds nothing and says why.
TEST_F(BuildPlanTest, ALineThatCannotBeFiguredCountsNothing) {
  designs["Lanza"].beam = {"Beam 99", -1};
  plan.lines.push_back({"Perdida", 7});
  const TPlanFigures figures = Figures();
  ASSERT_EQ(figures.lines.size(), 4U);
  EXPECT_EQ(figures.lines[0].reason, QStringLiteral("falta el cañón Beam 99"));
  EXPECT_EQ(figures.lines[3].reason, QStringLiteral("no está en la biblioteca"));
  for (const std::size_t at : {0U, 3U}) {
    EXPECT_EQ(figures.lines[at].line, TPlanCost{});
    EXPECT_EQ(figures.lines[at].needs, (std::array<int, kTechAreas>{}));
    EXPECT_EQ(figures.lines[at].affordable, std::nullopt);
  }
  EXPECT_EQ(figures.ships, (TPlanCost{1032, 2160, 202, 198, 306, 1028}));

  ReleaseDataSet();
  for (const TLineFigures& line : Figures().lines) EXPECT_FALSE(line.reason.isEmpty());
  EXPECT_EQ(Figures().total, TPlanCost{});
}

// The copy and the CSV begin with the race and the starbase, a row each, before the
// header; each tech area raised comes before "Tecnología", as the window shows it.
TEST_F(BuildPlanTest, CopiedTextAndCsvOfThreeLines) {
  const std::vector<QStringList> table = PlanTable(plan, Figures(), QStringLiteral("Federation"));
  EXPECT_EQ(TabText(table),
            QStringLiteral("Raza\tFederation\t\t\t\t\t\t\n"
                           "Tec Casco\t3\t\t\t\t\t\t\n"
                           "Tec Motores\t2\t\t\t\t\t\t\n"
                           "Tec Cañones\t3\t\t\t\t\t\t\n"
                           "Tec Torpedos\t4\t\t\t\t\t\t\n"
                           "MC\t2800\t\t\t\t\t\t\n"
                           "Suministros\t500\t\t\t\t\t\t\n"
                           "Tritanium\t400\t\t\t\t\t\t\n"
                           "Duranium\t300\t\t\t\t\t\t\n"
                           "Molybdenum\t200\t\t\t\t\t\t\n"
                           "Diseño\tCantidad\tMC\tMC munición\tTritanium\tDuranium\tMolybdenum"
                           "\tMasa\n"
                           "Lanza\t3\t396\t0\t90\t138\t186\t564\n"
                           "Guardia\t2\t352\t160\t106\t142\t178\t408\n"
                           "Colmena\t2\t680\t2000\t92\t60\t128\t620\n"
                           "Tec Casco\t3 → 5\t700\t\t\t\t\t\n"
                           "Tecnología\t\t700\t\t\t\t\t\n"
                           "Total\t\t2128\t2160\t288\t340\t492\t1592\n"
                           "Disponible\t\t3300\t\t400\t300\t200\t\n"
                           "Falta\t\t988\t\t0\t40\t292\t\n"));
  EXPECT_EQ(CsvText(table), QByteArray("Raza,Federation,,,,,,\r\n"
                                       "Tec Casco,3,,,,,,\r\n"
                                       "Tec Motores,2,,,,,,\r\n"
                                       "Tec Cañones,3,,,,,,\r\n"
                                       "Tec Torpedos,4,,,,,,\r\n"
                                       "MC,2800,,,,,,\r\n"
                                       "Suministros,500,,,,,,\r\n"
                                       "Tritanium,400,,,,,,\r\n"
                                       "Duranium,300,,,,,,\r\n"
                                       "Molybdenum,200,,,,,,\r\n"
                                       "Diseño,Cantidad,MC,MC munición,Tritanium,Duranium,"
                                       "Molybdenum,Masa\r\n"
                                       "Lanza,3,396,0,90,138,186,564\r\n"
                                       "Guardia,2,352,160,106,142,178,408\r\n"
                                       "Colmena,2,680,2000,92,60,128,620\r\n"
                                       "Tec Casco,3 → 5,700,,,,,\r\n"
                                       "Tecnología,,700,,,,,\r\n"
                                       "Total,,2128,2160,288,340,492,1592\r\n"
                                       "Disponible,,3300,,400,300,200,\r\n"
                                       "Falta,,988,,0,40,292,\r\n"));
}

// Each area raised has its row, in the areas' order, with its MC; an area left at the
// starbase's level has none.
TEST_F(BuildPlanTest, EveryTechAreaRaisedHasARowBeforeTheTechTotal) {
  plan.base.tech = {1, 1, 2, 1};
  const std::vector<QStringList> table = PlanTable(plan, Figures(), QStringLiteral("Federation"));
  QStringList between;
  bool afterLines = false;
  for (const QStringList& row : table) {
    if (row.front() == QStringLiteral("Colmena"))
      afterLines = true;
    else if (row.front() == QStringLiteral("Tecnología"))
      break;
    else if (afterLines)
      between << row.mid(0, 3).join(QLatin1Char('|'));
  }
  // Hulls 1 → 5: 100 + 200 + 300 + 400; engines 1 → 2: 100; beams 2 → 3: 200; torpedoes
  // 1 → 4: 100 + 200 + 300.
  EXPECT_EQ(between, QStringList({"Tec Casco|1 → 5|1000", "Tec Motores|1 → 2|100",
                                  "Tec Cañones|2 → 3|200", "Tec Torpedos|1 → 4|600"}));
  EXPECT_EQ(Figures().techMc, 1900);
}

TEST_F(BuildPlanTest, CsvQuotesANameWithACommaAndAQuote) {
  const TPlan odd{{}, {{QStringLiteral("Ala \"Sur\", 2"), 4}}};
  EXPECT_EQ(CsvText(PlanTable(odd, PlanFigures(odd, [](const QString&) { return nullptr; }),
                              QStringLiteral("Bird Men"))),
            QByteArray("Raza,Bird Men,,,,,,\r\n"
                       "Tec Casco,1,,,,,,\r\n"
                       "Tec Motores,1,,,,,,\r\n"
                       "Tec Cañones,1,,,,,,\r\n"
                       "Tec Torpedos,1,,,,,,\r\n"
                       "MC,0,,,,,,\r\n"
                       "Suministros,0,,,,,,\r\n"
                       "Tritanium,0,,,,,,\r\n"
                       "Duranium,0,,,,,,\r\n"
                       "Molybdenum,0,,,,,,\r\n"
                       "Diseño,Cantidad,MC,MC munición,Tritanium,Duranium,Molybdenum,Masa\r\n"
                       "\"Ala \"\"Sur\"\", 2\",4,,,,,,\r\n"
                       "Tecnología,,0,,,,,\r\n"
                       "Total,,0,0,0,0,0,0\r\n"
                       "Disponible,,0,,0,0,0,\r\n"
                       "Falta,,0,,0,0,0,\r\n"
                       "Líneas que los totales no cuentan: 1 (no están en la biblioteca: 1).,,,,,,,"
                       "\r\n"));
}

// A text cell a spreadsheet would take for a formula is written with a leading apostrophe;
// figures, negative ones too, are written as they are.
TEST(CsvTextTest, ATextThatWouldBeAFormulaGetsAnApostropheAndAFigureStaysAFigure) {
  const struct {
    QString cell;
    QByteArray written;
  } cases[] = {
      {QStringLiteral("=HYPERLINK(\"http://x\";\"y\")"),
       "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
      {QStringLiteral("+1+1"), "'+1+1"},
      {QStringLiteral("-2+3"), "'-2+3"},
      {QStringLiteral("@SUM(A1)"), "'@SUM(A1)"},
      {QStringLiteral("\tTab"), "'\tTab"},
      {QStringLiteral("\rVuelta"), "\"'\rVuelta\""},
      {QStringLiteral("-"), "'-"},
      {QStringLiteral("+5"), "'+5"},
      {QStringLiteral("-5"), "-5"},
      {QStringLiteral("-0"), "-0"},
      {QStringLiteral("42"), "42"},
      {QStringLiteral("Ala =2"), "Ala =2"},
      {QString(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CsvText({{c.cell, QStringLiteral("7")}}), c.written + ",7\r\n")
        << c.cell.toStdString();
  }
}

// The totals say how many lines they leave out and why, grouped by reason, in the window's
// copy and CSV as in their own row; a plan whose lines all count says nothing.
TEST_F(BuildPlanTest, TheTotalsSayWhichLinesTheyLeaveOutAndWhy) {
  EXPECT_EQ(Figures().leftOut, (std::array<int, kLeftOutReasons>{}));
  EXPECT_EQ(LeftOutText(Figures()), QString());
  designs["Lanza"].hull = QStringLiteral("Casco Ausente");
  plan.lines.push_back({"Perdida", 7});
  plan.lines.push_back({"Olvidada", 1});
  TPlanFigures figures = Figures();
  EXPECT_EQ(figures.lines[0].leftOut, TLeftOut::PartsMissing);
  EXPECT_EQ(figures.lines[1].leftOut, TLeftOut::Counted);
  EXPECT_EQ(figures.lines[3].leftOut, TLeftOut::NotInLibrary);
  EXPECT_EQ(figures.leftOut, (std::array<int, kLeftOutReasons>{2, 0, 1}));
  const QString said = QStringLiteral(
      "Líneas que los totales no cuentan: 3 (no están en la biblioteca: 2; con piezas que "
      "faltan en los datos cargados: 1).");
  EXPECT_EQ(LeftOutText(figures), said);
  const std::vector<QStringList> table = PlanTable(plan, figures, QStringLiteral("Federation"));
  EXPECT_EQ(table.back(), QStringList({said, {}, {}, {}, {}, {}, {}, {}}));
  EXPECT_TRUE(TabText(table).endsWith(said + QStringLiteral("\t\t\t\t\t\t\t\n")));

  // Without a data set: the designs of the library count nothing for want of it.
  ReleaseDataSet();
  figures = Figures();
  EXPECT_EQ(figures.leftOut, (std::array<int, kLeftOutReasons>{2, 3, 0}));
  EXPECT_EQ(figures.total, TPlanCost{});
  EXPECT_EQ(LeftOutText(figures),
            QStringLiteral("Líneas que los totales no cuentan: 5 (no están en la biblioteca: 2; "
                           "sin datos cargados: 3)."));
}

// The plan in the language the interface speaks: its copy, its CSV, why a line counts
// nothing and its file's notices are in English in English, and in Spanish again after.
class BuildPlanLanguageTest : public BuildPlanTest {
 protected:
  void TearDown() override {
    ClearLanguage();
    BuildPlanTest::TearDown();
  }
};

TEST_F(BuildPlanLanguageTest, CopiedTextCsvReasonsAndNoticesAreInEnglishInEnglish) {
  ASSERT_TRUE(ApplyLanguage(TLanguage::English));
  const std::vector<QStringList> table = PlanTable(plan, Figures(), QStringLiteral("Federation"));
  EXPECT_EQ(TabText(table),
            QStringLiteral("Race\tFederation\t\t\t\t\t\t\n"
                           "Hull Tech Level\t3\t\t\t\t\t\t\n"
                           "Engines Tech Level\t2\t\t\t\t\t\t\n"
                           "Beams Tech Level\t3\t\t\t\t\t\t\n"
                           "Torpedoes Tech Level\t4\t\t\t\t\t\t\n"
                           "MC\t2800\t\t\t\t\t\t\n"
                           "Supplies\t500\t\t\t\t\t\t\n"
                           "Tritanium\t400\t\t\t\t\t\t\n"
                           "Duranium\t300\t\t\t\t\t\t\n"
                           "Molybdenum\t200\t\t\t\t\t\t\n"
                           "Design\tQuantity\tMC\tOrdnance MC\tTritanium\tDuranium\tMolybdenum"
                           "\tMass\n"
                           "Lanza\t3\t396\t0\t90\t138\t186\t564\n"
                           "Guardia\t2\t352\t160\t106\t142\t178\t408\n"
                           "Colmena\t2\t680\t2000\t92\t60\t128\t620\n"
                           "Hull Tech Level\t3 → 5\t700\t\t\t\t\t\n"
                           "Tech\t\t700\t\t\t\t\t\n"
                           "Total\t\t2128\t2160\t288\t340\t492\t1592\n"
                           "Available\t\t3300\t\t400\t300\t200\t\n"
                           "Missing\t\t988\t\t0\t40\t292\t\n"));
  EXPECT_TRUE(
      CsvText(table).startsWith(QByteArray("Race,Federation,,,,,,\r\n"
                                           "Hull Tech Level,3,,,,,,\r\n")));
  EXPECT_TRUE(
      CsvText(table).contains(QByteArray("\r\nDesign,Quantity,MC,Ordnance MC,Tritanium,"
                                         "Duranium,Molybdenum,Mass\r\n")));
  EXPECT_TRUE(
      CsvText(table).endsWith(QByteArray("Colmena,2,680,2000,92,60,128,620\r\n"
                                         "Hull Tech Level,3 → 5,700,,,,,\r\n"
                                         "Tech,,700,,,,,\r\n"
                                         "Total,,2128,2160,288,340,492,1592\r\n"
                                         "Available,,3300,,400,300,200,\r\n"
                                         "Missing,,988,,0,40,292,\r\n")));
  designs["Lanza"].beam = {"Beam 99", -1};
  plan.lines.push_back({"Perdida", 7});
  const TPlanFigures figures = Figures();
  EXPECT_EQ(figures.lines[0].reason, QStringLiteral("missing beam Beam 99"));
  EXPECT_EQ(figures.lines[3].reason, QStringLiteral("not in the library"));
  EXPECT_EQ(LeftOutText(figures),
            QStringLiteral("2 lines left out of the totals (1 not in the library; 1 with parts "
                           "the loaded data set lacks)."));
  const TPlan whole = plan;
  plan.lines.pop_back();
  EXPECT_EQ(LeftOutText(Figures()),
            QStringLiteral("1 line left out of the totals (1 with parts the loaded data set "
                           "lacks)."));
  plan = whole;
  // The plans file's notices too.
  dir.Write("plans.json", Bytes(R"({"format": "brennic20-plans", "version": 2, "races": []})"));
  TPlanStore store(Q(dir.File("plans.json")));
  QStringList notices;
  store.SetNotice([&notices](const QString& text) { notices << text; });
  store.Plan(0);
  EXPECT_EQ(notices, QStringList({QStringLiteral("The plans file %1 comes from a newer version of "
                                                 "the program. It is left as it is; the plans of "
                                                 "this session are only kept in memory.")
                                      .arg(Q(dir.File("plans.json")))}));

  ClearLanguage();
  EXPECT_TRUE(TabText(PlanTable(plan, Figures(), QStringLiteral("Federation")))
                  .startsWith(QStringLiteral("Raza\tFederation\t")));
  EXPECT_EQ(Figures().lines[3].reason, QStringLiteral("no está en la biblioteca"));
}

// A starbase set back to its defaults is still a change with its date: written, the date
// reads back, so that a merge still knows which side changed it last.
TEST(PlansFileTest, AStarbaseBackAtItsDefaultsKeepsItsDate) {
  TPlans plans{};
  TBaseChanges changed{};
  changed.at(2) = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9, 10), Qt::UTC);
  plans.at(4).lines = {{"Lanza", 2}};
  const TPlansFile file = ReadPlansFile(PlansJson(plans, changed));
  EXPECT_TRUE(file.Whole()) << file.problems.join('\n').toStdString();
  EXPECT_EQ(file.plans, plans);
  EXPECT_EQ(file.changed, changed);
}

// A race number no race has, however large, is passed over and told.
TEST(PlansFileTest, ARaceNumberBeyondTheRacesIsPassedOver) {
  for (const char* race : {"-1", "11", "2.5", "1e20", "-1e300", "\"3\""}) {
    SCOPED_TRACE(race);
    const TPlansFile file = ReadPlansFile(
        QByteArray(R"({"format": "brennic20-plans", "version": 1, "races": [{"race": )") + race +
        R"(, "lines": [{"design": "Lanza", "quantity": 2}]}]})");
    EXPECT_TRUE(file.plansFile);
    EXPECT_EQ(file.problems,
              QStringList({QStringLiteral("la entrada 1 de la lista de razas no se puede leer")}));
    EXPECT_EQ(file.plans, TPlans{});
  }
}

class PlanStoreTest : public ::testing::Test {
 protected:
  // The program's stores back at their places, whatever a test set.
  void TearDown() override {
    UsePlanStore(QString());
    UseDesignStore(QString());
  }
  QString File() const { return Q(dir.File("plans.json")); }
  QStringList Files() const { return QDir(Q(dir.Path())).entryList(QDir::Files, QDir::Name); }

  TTempDir dir;
  QStringList notices;
};

TEST_F(PlanStoreTest, PlansReadBackThroughAFreshStore) {
  const TPlan plan{{{2, 5, 1, 10}, {10, 20, 30, 40, 50}}, {{"Lanza", 3}, {"Ala \"Sur\", 2", 999}}};
  TPlanStore store(File());
  store.SetPlan(4, plan);
  // Beyond their bounds, figures are kept at them.
  store.SetPlan(10, {{{0, 11, 1, 1}, {-5, kMostStock + 1, 0, 0, 0}}, {{"Vacía", 0}}});
  EXPECT_EQ(store.Changes(), 2);

  TPlanStore fresh(File());
  EXPECT_EQ(fresh.Plan(4), plan);
  EXPECT_EQ(fresh.Plan(10), (TPlan{{{1, 10, 1, 1}, {0, kMostStock, 0, 0, 0}}, {{"Vacía", 1}}}));
  EXPECT_EQ(fresh.Plan(0), TPlan{});
  QFile file(File());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(root.value("format").toString(), QStringLiteral("brennic20-plans"));
  EXPECT_EQ(root.value("version").toInt(), 1);
}

// A file with values that cannot be read as they stand goes aside byte for byte; every
// race and line that can be read is kept, within its limits, and written anew at once.
TEST_F(PlanStoreTest, ADamagedFileGoesAsideWholeAndEveryPlanThatCanBeReadIsKept) {
  const TPlan lanza{{}, {{"Lanza", 2}}};
  const struct {
    const char* what;
    const char* bytes;
    std::map<int, TPlan> kept;
    const char* says;  // of the damage, where the notice is tested for it
  } cases[] = {
      {"cut short",
       R"({"format": "brennic20-plans", "version": 1, "races": [{"race": 0, "tech": [1, )",
       {},
       "no es JSON válido"},
      {"empty", "", {}, "está vacío"},
      {"another format", R"({"format": "otro", "version": 1, "races": []})", {}, nullptr},
      {"a quantity of 0 and one of -1",
       R"({"format": "brennic20-plans", "version": 1, "races": [{"race": 0, "tech": [1, 1, 1, 1],
          "stock": {"mc": 0, "supplies": 0, "duranium": 0, "tritanium": 0, "molybdenum": 0},
          "lines": [{"design": "Lanza", "quantity": 0}, {"design": "Ala", "quantity": -1}]}]})",
       {{0, TPlan{{}, {{"Lanza", 1}, {"Ala", 1}}}}},
       "raza 1: «cantidad de Lanza» vale 0; se toma 1"},
      {"a race beyond the races, beside a good one",
       R"({"format": "brennic20-plans", "version": 1, "races": [{"race": 11},
          {"race": 3, "tech": [1, 1, 1, 1],
           "stock": {"mc": 0, "supplies": 0, "duranium": 0, "tritanium": 0, "molybdenum": 0},
           "lines": [{"design": "Lanza", "quantity": 2}]}]})",
       {{3, lanza}},
       "la entrada 1 de la lista de razas no se puede leer"},
      {"a tech level of 99, a stock figure as text, a line without a design",
       R"({"format": "brennic20-plans", "version": 1, "races": [{"race": 5, "tech": [2, 99, 1, 3],
          "stock": {"mc": "500", "supplies": 7, "duranium": 1e12, "tritanium": "mucho",
                    "molybdenum": 2},
          "lines": [{"design": 4}, {"design": "Lanza", "quantity": 2}]}]})",
       {{5, TPlan{{{2, 10, 1, 3}, {500, 7, kMostStock, 0, 2}}, {{"Lanza", 2}}}}},
       "raza 6: «tech 2» vale 99; se toma 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString& name : Files()) QFile::remove(QDir(Q(dir.Path())).filePath(name));
    notices.clear();
    dir.Write("plans.json", Bytes(c.bytes));
    TPlanStore store(File());
    // What was kept is on the disk before the player is told.
    bool keptWhenTold = false;
    store.SetNotice([&](const QString& text) {
      notices << text;
      keptWhenTold = QFile::exists(File());
    });
    for (int race = 0; race < kPlanRaces; ++race) {
      const auto kept = c.kept.find(race);
      EXPECT_EQ(store.Plan(race), kept == c.kept.end() ? TPlan{} : kept->second) << race;
    }
    EXPECT_EQ(keptWhenTold, !c.kept.empty());
    const QStringList aside = Files().filter(QStringLiteral("plans-"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.Read(aside.front().toStdString()), Bytes(c.bytes));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().contains(aside.front())) << notices.front().toStdString();
    if (c.says != nullptr) {
      EXPECT_TRUE(notices.front().contains(QString::fromUtf8(c.says)))
          << notices.front().toStdString();
    }
    // What was kept is in the new file at once; read again, it is whole.
    TPlanStore fresh(File());
    fresh.SetNotice([this](const QString& text) { notices << text; });
    for (const auto& [race, plan] : c.kept) EXPECT_EQ(fresh.Plan(race), plan);
    store.SetPlan(1, lanza);
    EXPECT_EQ(TPlanStore(File()).Plan(1), lanza);
    EXPECT_EQ(notices.size(), 1);

    // The file set aside reads back through an import: a starbase never set here takes
    // the file's, its lines are added to the plan's.
    TPlanStore empty(Q(dir.File("other.json")));
    const TPlansImport imported = empty.Import(QByteArray(c.bytes));
    EXPECT_EQ(imported.read, !c.kept.empty());
    EXPECT_EQ(imported.races, static_cast<int>(c.kept.size()));
    for (const auto& [race, plan] : c.kept) EXPECT_EQ(empty.Plan(race), plan);
  }
}

// An import keeps what was set here: a starbase set on both sides is the newer change's,
// and a line of a design already planned keeps its quantity here.
TEST_F(PlanStoreTest, AnImportAddsTheFilesLinesAndTheNewerStarbase) {
  TPlanStore store(File());
  store.SetPlan(2, TPlan{{{3, 3, 3, 3}, {}}, {{"Lanza", 4}}});
  const QDateTime now = QDateTime::currentDateTimeUtc();
  TPlans plans{};
  TBaseChanges changed{};
  plans.at(2) = TPlan{{{5, 5, 5, 5}, {}}, {{"Lanza", 9}, {"Ala", 1}}};
  plans.at(4) = TPlan{{{2, 2, 2, 2}, {}}, {{"Ala", 3}}};
  changed.at(2) = now.addDays(-1);
  changed.at(4) = now.addDays(-1);
  const TPlansImport older = store.Import(PlansJson(plans, changed));
  EXPECT_EQ(older.races, 2);
  EXPECT_EQ(older.lines, 2);
  EXPECT_EQ(store.Plan(2), (TPlan{{{3, 3, 3, 3}, {}}, {{"Lanza", 4}, {"Ala", 1}}}));
  EXPECT_EQ(store.Plan(4), plans.at(4));
  changed.at(2) = now.addDays(1);
  store.Import(PlansJson(plans, changed));
  EXPECT_EQ(store.Plan(2).base, plans.at(2).base);
  EXPECT_EQ(TPlanStore(File()).Plan(2), store.Plan(2));
  EXPECT_FALSE(store.Import("{\"format\": \"brennic20-designs\"}").read);
}

// Two copies of the program on one plans file: each write merges what the other wrote,
// race by race and line by line.
TEST_F(PlanStoreTest, TwoCopiesOfTheProgramKeepEachOthersPlans) {
  TPlanStore first(File());
  first.SetPlan(0, TPlan{{}, {{"Lanza", 1}, {"Ala", 1}, {"Guardia", 1}}});
  TPlanStore second(File());
  second.SetNotice([this](const QString& text) { notices << text; });
  ASSERT_EQ(second.Plan(0).lines.size(), 3U);
  // Here a line changed, one removed and a starbase set; there another race and a line.
  first.SetPlan(0, TPlan{{{4, 1, 1, 1}, {}}, {{"Lanza", 5}, {"Ala", 1}}});
  first.SetPlan(7, TPlan{{}, {{"Colmena", 2}}});
  second.SetPlan(0, TPlan{{{1, 1, 1, 1}, {100, 0, 0, 0, 0}},
                          {{"Lanza", 1}, {"Ala", 1}, {"Guardia", 1}, {"Nueva", 3}}});
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.front().contains(QStringLiteral("se han unido")));
  // The newer starbase change is the second copy's.
  const TPlan merged{{{1, 1, 1, 1}, {100, 0, 0, 0, 0}}, {{"Lanza", 5}, {"Ala", 1}, {"Nueva", 3}}};
  EXPECT_EQ(second.Plan(0), merged);
  EXPECT_EQ(second.Plan(7), (TPlan{{}, {{"Colmena", 2}}}));
  // And the first copy, writing again, keeps what the second wrote.
  first.SetPlan(3, TPlan{{}, {{"Ala", 1}}});
  TPlanStore next(File());
  EXPECT_EQ(next.Plan(0), merged);
  EXPECT_EQ(next.Plan(7).lines.size(), 1U);
  EXPECT_EQ(next.Plan(3).lines.size(), 1U);
  EXPECT_EQ(notices.size(), 1);
}

TEST_F(PlanStoreTest, ANewerFileIsLeftAsItIs) {
  const TBytes newer = Bytes(R"({"format": "brennic20-plans", "version": 2, "races": []})");
  dir.Write("plans.json", newer);
  TPlanStore store(File());
  store.SetNotice([this](const QString& text) { notices << text; });
  store.SetPlan(0, TPlan{{}, {{"Lanza", 2}}});
  EXPECT_EQ(store.Plan(0).lines.size(), 1U);
  EXPECT_EQ(dir.Read("plans.json"), newer);
  EXPECT_EQ(Files(), QStringList{"plans.json"});
  EXPECT_EQ(notices.size(), 1);
}

TEST_F(PlanStoreTest, TheProgramsPlansLieBesideItsDesigns) {
  UseDesignStore(Q(dir.File("designs.json")));
  UsePlanStore(QString());
  EXPECT_EQ(PlanStore().FileName(), QDir(Q(dir.Path())).filePath("plans.json"));
}

// The plan window on the worked plan and a ship costing nothing: what each cell shows and
// says, figures as worked out above.
class BuildPlanWindowTest : public BuildPlanTest {
 protected:
  void SetUp() override {
    BuildPlanTest::SetUp();
    UseDesignStore(Q(dir.File("designs.json")));
    UsePlanStore(QString());
    for (const auto& [name, design] : designs) ASSERT_TRUE(DesignStore().Save(design));
    plan.lines.push_back({"Vacía", 1});
    PlanStore().SetPlan(0, plan);
    window = std::make_unique<TFBuildPlan>();
    window->ShowRace(0);
  }
  void TearDown() override {
    window.reset();
    UsePlanStore(QString());
    UseDesignStore(QString());
    BuildPlanTest::TearDown();
  }

  // A table's cells, a row a line, cells apart by "|"; role picks the text or the tooltip.
  static std::string Cells(const QTableWidget& table, int role = Qt::DisplayRole) {
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem* item = table.item(row, column);
        cells << (item != nullptr ? item->data(role).toString() : QStringLiteral("<none>"));
      }
      rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n')).toStdString();
  }

  std::unique_ptr<TFBuildPlan> window;
};

TEST_F(BuildPlanWindowTest, TheLinesShowEachLineAndEachShipAndHowManyTheStockPays) {
  // Design, quantity, MC, ordnance MC, tri, dur, mol, mass, the four tech levels, how many
  // the stock pays for, why the line counts nothing. A single ship shows its figures alone;
  // the hull-less Vacía needs a hull of tech 1 and an engine of tech 1 and costs nothing.
  EXPECT_EQ(Cells(*window->Lines),
            "Lanza|3|396 (132 c/u)|0 (0 c/u)|90 (30 c/u)|138 (46 c/u)|186 (62 c/u)|"
            "564 (188 c/u)|1|2|3||3|\n"
            "Guardia|2|352 (176 c/u)|160 (80 c/u)|106 (53 c/u)|142 (71 c/u)|178 (89 c/u)|"
            "408 (204 c/u)|3|1|1|4|2|\n"
            "Colmena|2|680 (340 c/u)|2000 (1000 c/u)|92 (46 c/u)|60 (30 c/u)|128 (64 c/u)|"
            "620 (310 c/u)|5|1|||1|\n"
            "Vacía|1|0|0|0|0|0|0|1|1|||∞|");
  // Only Colmena's hull stands above the starbase's hull tech, and says so.
  EXPECT_EQ(Cells(*window->Lines, Qt::ToolTipRole),
            "|||||||||||||\n"
            "|||||||||||||\n"
            "||||||||Por encima de la base (3)|||||\n"
            "|||||||||||||");
}

TEST_F(BuildPlanWindowTest, TheTotalsShowTheTechStepsAndMarkWhatTheStockLacks) {
  QStringList rows;
  for (int row = 0; row < window->Totals->rowCount(); ++row)
    rows << window->Totals->verticalHeaderItem(row)->text();
  EXPECT_EQ(rows, QStringList({"Naves", "Tec Casco", "Tec Motores", "Tec Cañones", "Tec Torpedos",
                               "Total", "Disponible", "Falta"}));
  // Levels, MC, ordnance MC, tri, dur, mol, mass.
  EXPECT_EQ(Cells(*window->Totals),
            "|1428|2160|288|340|492|1592\n"
            "3 → 5|700|||||\n"
            "2|0|||||\n"
            "3|0|||||\n"
            "4|0|||||\n"
            "|2128|2160|288|340|492|1592\n"
            "|3300||400|300|200|\n"
            "|988||0|40|292|");
  // Money, duranium and molybdenum fall short: marked in the stock and in what is missing.
  EXPECT_EQ(Cells(*window->Totals, Qt::ToolTipRole),
            "||||||\n||||||\n||||||\n||||||\n||||||\n||||||\n"
            "|Falta|||Falta|Falta|\n"
            "|Falta|||Falta|Falta|");
  EXPECT_TRUE(window->LeftOut->isHidden());

  // The copy: the race and the starbase as the boxes show them, the lines, the tech raised.
  window->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("Raza\tFederation\t\t\t\t\t\t\n"
                           "Tec Casco\t3\t\t\t\t\t\t\n"
                           "Tec Motores\t2\t\t\t\t\t\t\n"
                           "Tec Cañones\t3\t\t\t\t\t\t\n"
                           "Tec Torpedos\t4\t\t\t\t\t\t\n"
                           "MC\t2800\t\t\t\t\t\t\n"
                           "Suministros\t500\t\t\t\t\t\t\n"
                           "Tritanium\t400\t\t\t\t\t\t\n"
                           "Duranium\t300\t\t\t\t\t\t\n"
                           "Molybdenum\t200\t\t\t\t\t\t\n"
                           "Diseño\tCantidad\tMC\tMC munición\tTritanium\tDuranium\tMolybdenum"
                           "\tMasa\n"
                           "Lanza\t3\t396\t0\t90\t138\t186\t564\n"
                           "Guardia\t2\t352\t160\t106\t142\t178\t408\n"
                           "Colmena\t2\t680\t2000\t92\t60\t128\t620\n"
                           "Vacía\t1\t0\t0\t0\t0\t0\t0\n"
                           "Tec Casco\t3 → 5\t700\t\t\t\t\t\n"
                           "Tecnología\t\t700\t\t\t\t\t\n"
                           "Total\t\t2128\t2160\t288\t340\t492\t1592\n"
                           "Disponible\t\t3300\t\t400\t300\t200\t\n"
                           "Falta\t\t988\t\t0\t40\t292\t\n"));
  // A stock box writes its figure as the cells do, without grouping, whatever the locale.
  window->Stock.at(0)->setValue(14105);
  EXPECT_EQ(window->Stock.at(0)->text(), "14105");
}

}  // namespace
