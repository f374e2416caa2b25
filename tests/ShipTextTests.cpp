// Copying a fitted ship as text: every caption and figure the sheet shows in its own words,
// hidden rows left out, a box's selection copied instead where it has one.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>

#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/UShipText.h"
#include "loadout/ULoadout.h"
#include "sheet/Generica.h"
#include "sheet/UFeds.h"
#include "sheet/UHullTable.h"
#include "sheet/URaceTable.h"
#include "sheet/URaceWindows.h"
#include "sheet/USheetActions.h"
#include "shell/UDataSet.h"

namespace {

// Hull fields in file order after the name: picture, unused, tri, dur, mol, fuel, crew,
// engines, mass, tech, cargo, bays, launchers, beams, cost.
enum Hull { kBeamShip = 1, kTorpShip, kCarrier };

// The name of the carrier ends in fill bytes rather than blanks.
const std::string kCarrierName("Hive Mother\0\0\0", 14);

TBytes CopyHulls() {
  return Concat({
      BeamShipHull(),
      TorpedoShipHull(),
      CarrierHull(kCarrierName),
  });
}

// The same figures as the arithmetic takes them. WriteSmallDataSet's component n:
// engine cost 10n, tri n, dur n+1, mol n+2; beam cost n, tri n+1, dur n+2, mol n+3,
// mass n+4; torpedo cost n, launcher cost 2n, tri n+1, dur n+2, mol n+3, mass n+4.
THullFigures Figures(int hull) {
  switch (hull) {
    case kBeamShip:
      return {{80, 10, 20, 30, 100}, 2, 4, 0, 0};
    case kTorpShip:
      return {{120, 11, 21, 31, 150}, 3, 2, 3, 0};
    default:
      return {{300, 12, 22, 32, 300}, 4, 0, 0, 6};
  }
}
TResources Engine(int n) {
  return {10 * n, n, n + 1, n + 2, 0};
}
TResources Beam(int n) {
  return {n, n + 1, n + 2, n + 3, n + 4};
}
TTorpedoFigures Torpedo(int n) {
  return {{2 * n, n + 1, n + 2, n + 3, n + 4}, n, n};
}

// Replaces {EM}, {BM}, {TM}, {LMCX}, {MC}, {Du}, {Tri}, {Mo}, {Masa}, {Minas} and {LY}
// with the arithmetic's figures for the loadout.
QString Filled(QString text, const TLoadout& loadout) {
  const TLoadoutTotals totals = ComputeTotals(loadout);
  const TMinefield field = Minefield(loadout.ordnance, loadout.torpedo, loadout.race);
  const std::map<QString, std::int64_t> figures = {{"{EM}", totals.engineCost},
                                                   {"{BM}", totals.beamCost},
                                                   {"{TM}", totals.launcherCost},
                                                   {"{LMCX}", totals.ordnanceCost},
                                                   {"{MC}", totals.total.mc},
                                                   {"{Du}", totals.total.duranium},
                                                   {"{Tri}", totals.total.tritanium},
                                                   {"{Mo}", totals.total.molybdenum},
                                                   {"{Masa}", totals.total.mass},
                                                   {"{Minas}", field.mines},
                                                   {"{LY}", field.radius}};
  for (const auto& [key, value] : figures) text.replace(key, QString::number(value));
  return text;
}

class ShipTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSmallDataSet(dir);
    dir.Write("HULLSPEC.DAT", CopyHulls());
    dir.Write("TRUEHULL.DAT", TrueHull({{kBeamShip, kTorpShip, kCarrier}}));
    DirBitmaps = kNoBitmaps;
    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  }
  // A fresh data set, its components at their first records, and a fresh sheet.
  void Open() {
    sheet.reset();
    ReleaseDataSet();
    ASSERT_TRUE(LoadDataSet(dir.Path()));
    sheet.reset(CreateRaceWindow(0, nullptr));
    SetRaceWindow(0, sheet.get());
    sheet->Cambio();
  }
  void TearDown() override {
    sheet.reset();
    ReleaseDataSet();
  }
  void GoTo(int hull) {
    while (HullSpecs->GetHullField(0, kHullNumber) != hull) sheet->SpeedButton1->click();
  }
  QAction* Action(const char* name) { return sheet->findChild<QAction*>(name); }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

  TTempDir dir;
  std::unique_ptr<TFFichaBase> sheet;
};

TEST_F(ShipTextTest, CopiesTheSheetWithTheArithmeticsFigures) {
  struct {
    const char* what;
    int hull;
    const char* launchers;  // typed into ETorps, or nullptr
    int ordnance, fuel, cargo;
    bool torpedoLevelUp;  // one step up: torpedo system 2
    const char* text;
  } cases[] = {
      {"beam ship", kBeamShip, nullptr, 0, 0, 0, false,
       "The Solar Federation: Lancet\n"
       "Casco: Tec Level 1, 80 MC\n"
       "Motores: 2 x Engine 1, Tec Level 1, {EM} MC\n"
       "Cañones: 4 x Beam 1, Tec Level 1, {BM} MC\n"
       "Masa: 100 Kt\n"
       "Dotación: 50\n"
       "Fuel casco: 200 Kt\n"
       "Fuel: 0 Kt\n"
       "Carga casco: 60 Kt\n"
       "Carga: 0 Kt\n"
       "Fuel+Cargo: 0 Kt\n"
       "MCs: {MC}\n"
       "Duranium: {Du} Kt\n"
       "Tritanium: {Tri} Kt\n"
       "Molybdenium: {Mo} Kt\n"
       "Masa Total: {Masa} Kt\n"},
      {"torpedo ship with ordnance", kTorpShip, nullptr, 10, 5, 7, true,
       "The Solar Federation: Warden\n"
       "Casco: Tec Level 3, 120 MC\n"
       "Motores: 3 x Engine 1, Tec Level 1, {EM} MC\n"
       "Cañones: 2 x Beam 1, Tec Level 1, {BM} MC\n"
       "Launchers: 3 x Torp 2, Tec Level 2, {TM} MC\n"
       "Masa: 150 Kt\n"
       "Dotación: 90\n"
       "Fuel casco: 300 Kt\n"
       "Fuel: 5 Kt\n"
       "Carga casco: 100 Kt\n"
       "Carga: 7 Kt\n"
       "Fuel+Cargo: 22 Kt\n"
       "Torpedoes: 10, {LMCX} MC\n"
       "Minfield size: {Minas} Minas, {LY} LY\n"
       "MCs: {MC}\n"
       "Duranium: {Du} Kt\n"
       "Tritanium: {Tri} Kt\n"
       "Molybdenium: {Mo} Kt\n"
       "Masa Total: {Masa} Kt\n"},
      {"torpedo ship without launchers", kTorpShip, "0", 0, 0, 0, false,
       "The Solar Federation: Warden\n"
       "Casco: Tec Level 3, 120 MC\n"
       "Motores: 3 x Engine 1, Tec Level 1, {EM} MC\n"
       "Cañones: 2 x Beam 1, Tec Level 1, {BM} MC\n"
       "Launchers: 0 x Torp 1, Tec Level 1, {TM} MC\n"
       "Masa: 150 Kt\n"
       "Dotación: 90\n"
       "Fuel casco: 300 Kt\n"
       "Fuel: 0 Kt\n"
       "Carga casco: 100 Kt\n"
       "Carga: 0 Kt\n"
       "Fuel+Cargo: 0 Kt\n"
       "MCs: {MC}\n"
       "Duranium: {Du} Kt\n"
       "Tritanium: {Tri} Kt\n"
       "Molybdenium: {Mo} Kt\n"
       "Masa Total: {Masa} Kt\n"},
      {"carrier", kCarrier, nullptr, 10, 0, 20, false,
       "The Solar Federation: Hive Mother\n"
       "Casco: Tec Level 5, 300 MC\n"
       "Motores: 4 x Engine 1, Tec Level 1, {EM} MC\n"
       "Fighter Bays: 6, 0 MC\n"
       "Masa: 300 Kt\n"
       "Dotación: 200\n"
       "Fuel casco: 400 Kt\n"
       "Fuel: 0 Kt\n"
       "Carga casco: 120 Kt\n"
       "Carga: 20 Kt\n"
       "Fuel+Cargo: 30 Kt\n"
       "Misiones Especials: Calienta planetas hasta los 50ºC\n"
       "Fighters: 10, {LMCX} MC\n"
       "MCs: {MC}\n"
       "Duranium: {Du} Kt\n"
       "Tritanium: {Tri} Kt\n"
       "Molybdenium: {Mo} Kt\n"
       "Masa Total: {Masa} Kt\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    GoTo(c.hull);
    if (c.torpedoLevelUp) sheet->SpinLevTorp->stepUp();
    if (c.launchers != nullptr) sheet->ETorps->setText(c.launchers);
    sheet->SpinEFuel->setValue(c.fuel);
    sheet->SpinECargo->setValue(c.cargo);
    sheet->SpinFighTorps->setValue(c.ordnance);

    TLoadout loadout;
    loadout.hull = Figures(c.hull);
    loadout.engine = Engine(1);
    loadout.beam = Beam(1);
    loadout.torpedo = Torpedo(c.torpedoLevelUp ? 2 : 1);
    loadout.beams = loadout.hull.beamMounts;
    loadout.launchers = c.launchers != nullptr ? 0 : loadout.hull.launchers;
    loadout.ordnance = c.ordnance;
    loadout.fuel = c.fuel;
    loadout.cargo = c.cargo;
    Action("CopySheet")->trigger();
    EXPECT_EQ(Clipboard(), Filled(QString::fromUtf8(c.text), loadout));
  }
}

// Every caption and value the sheet shows stands in the copy, on each kind of hull; only
// the pictures' placeholders and the headings with nothing under them are left out (the
// mineral lines carry their own captions; a hull without special abilities shows none).
TEST_F(ShipTextTest, TheCopyCarriesEveryLabelTheSheetShows) {
  sheet->show();
  const QList<const TLabel*> omitted = {sheet->Label19, sheet->Label20, sheet->Label21,
                                        sheet->Label22, sheet->Label23, sheet->Label24,
                                        sheet->Label5};
  for (int hull : {kBeamShip, kTorpShip, kCarrier}) {
    SCOPED_TRACE(hull);
    GoTo(hull);
    sheet->SpinEFuel->setValue(3);
    sheet->SpinFighTorps->setValue(4);
    Action("CopySheet")->trigger();
    const QString copy = Clipboard();
    int labels = 0;
    for (const TLabel* label : sheet->findChildren<TLabel*>()) {
      if (!label->isVisibleTo(sheet.get()) || omitted.contains(label)) continue;
      if (label == sheet->Label15 && !sheet->LSpecial1->isVisibleTo(sheet.get())) continue;
      QString text = TrimName(label->text()).trimmed();
      if (text.endsWith(':')) text.chop(1);
      EXPECT_TRUE(copy.contains(text))
          << label->objectName().toStdString() << ": " << text.toStdString();
      ++labels;
    }
    EXPECT_GT(labels, 25);
  }
}

TEST_F(ShipTextTest, CtrlCCopiesTheSheetOrABoxsSelection) {
  sheet->show();
  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  sheet->SpinEFuel->setFocus();
  sheet->SpinEFuel->setValue(123);
  // No selection in the box: the sheet is copied.
  sheet->SpinEFuel->findChild<QLineEdit*>()->deselect();
  QTest::keyClick(sheet->SpinEFuel, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(Clipboard().startsWith("The Solar Federation: Lancet\n"));
  EXPECT_TRUE(Clipboard().contains("\nFuel: 123 Kt\n"));
  // A selection: only it.
  sheet->SpinEFuel->selectAll();
  QTest::keyClick(sheet->SpinEFuel, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "123");
  sheet->EBeams->setFocus();
  sheet->EBeams->deselect();
  QTest::keyClick(sheet->EBeams, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(Clipboard().startsWith("The Solar Federation: Lancet\n"));
}

TEST_F(ShipTextTest, ContextMenuOffersEachWithItsShortcut) {
  EXPECT_EQ(sheet->contextMenuPolicy(), Qt::ActionsContextMenu);
  const struct {
    const char* text;
    Qt::Key key;
  } expected[] = {{"Copiar ficha", Qt::Key_C},
                  {"Tabla de cascos", Qt::Key_T},
                  {"Pegar ficha", Qt::Key_V},
                  {"Guardar diseño", Qt::Key_S}};
  const QList<QAction*> actions = sheet->actions();
  ASSERT_EQ(actions.size(), std::size(expected));
  for (std::size_t at = 0; at < std::size(expected); ++at) {
    EXPECT_EQ(actions[at]->text(), QString::fromUtf8(expected[at].text));
    EXPECT_EQ(actions[at]->shortcut(), QKeySequence(Qt::CTRL | expected[at].key));
  }
}

// Without a data set the copy says so, in the hull table's words.
TEST_F(ShipTextTest, WithoutADataSetTheCopySaysSo) {
  ReleaseDataSet();
  Action("CopySheet")->trigger();
  EXPECT_EQ(Clipboard(), NoDataText() + "\n");
}

TEST(ShipText, NamesLoseTrailingBlanksAndFillBytes) {
  const struct {
    QString name, trimmed;
  } cases[] = {
      {QStringLiteral("Lancet                        "), QStringLiteral("Lancet")},
      {QString::fromLatin1("Hive Mother\0\0\0", 14), QStringLiteral("Hive Mother")},
      {QString::fromLatin1("Ark \xA0\t\x81 "), QStringLiteral("Ark")},
      {QStringLiteral("  Inner  blanks stay"), QStringLiteral("  Inner  blanks stay")},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimName(c.name), c.trimmed) << c.name.toStdString();
}

TEST(ShipText, LaysOutTheGivenCaptionsAndValues) {
  TShipTextSheet sheet;
  sheet.empire = QStringLiteral("La Confederación Cristalina");
  sheet.hullName = QStringLiteral("Prism  ");
  sheet.levelCaption = QStringLiteral("Tec Level");
  sheet.costCaption = QStringLiteral("MC");
  sheet.rows = {{QStringLiteral("Fighter Bays"), QStringLiteral("6"), {}, {}, QStringLiteral("0")},
                {QStringLiteral("Casco"), {}, {}, QStringLiteral("4"), QStringLiteral("90")}};
  sheet.figures = {{QStringLiteral("MCs:"), QStringLiteral("90")},
                   {QStringLiteral(" Molybdenium"), QStringLiteral("7 Kt")}};
  EXPECT_EQ(ShipText(sheet), QStringLiteral("La Confederación Cristalina: Prism\n"
                                            "Fighter Bays: 6, 0 MC\n"
                                            "Casco: Tec Level 4, 90 MC\n"
                                            "MCs: 90\n"
                                            "Molybdenium: 7 Kt\n"));
}

}  // namespace
