// Copying a fitted ship as text: the sheet's own words and figures, hidden rows left out,
// a box's selection copied instead where it has one.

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
#include "sheet/Generica.h"
#include "sheet/UFeds.h"
#include "sheet/UFichaAcciones.h"
#include "sheet/ULoadout.h"
#include "sheet/URaceTable.h"
#include "sheet/UShipText.h"
#include "shell/UDataSet.h"

namespace {

// Hull fields in file order after the name: picture, unused, tri, dur, mol, fuel, crew,
// engines, mass, tech, cargo, bays, launchers, beams, cost.
enum Hull { kBeamShip = 1, kTorpShip, kCarrier };

// The name of the carrier ends in fill bytes rather than blanks.
const std::string kCarrierName("Hive Mother\0\0\0", 14);

TBytes CopyHulls() {
  return Concat({
      HullRecord("Lancet", {1, 0, 10, 20, 30, 200, 50, 2, 100, 1, 60, 0, 0, 4, 80}),
      HullRecord("Warden", {2, 0, 11, 21, 31, 300, 90, 3, 150, 3, 100, 0, 3, 2, 120}),
      HullRecord(kCarrierName, {3, 0, 12, 22, 32, 400, 200, 4, 300, 5, 120, 6, 0, 0, 300}),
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
    sheet = std::make_unique<TFFFeds>();
    RaceOpen[0] = true;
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
       "Fuel: 0 Kt\n"
       "Carga: 0 Kt\n"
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
       "Fuel: 5 Kt\n"
       "Carga: 7 Kt\n"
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
       "Fuel: 0 Kt\n"
       "Carga: 0 Kt\n"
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
       "Fuel: 0 Kt\n"
       "Carga: 20 Kt\n"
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
    Action("CopiarFicha")->trigger();
    EXPECT_EQ(Clipboard(), Filled(QString::fromUtf8(c.text), loadout));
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

TEST_F(ShipTextTest, NothingIsCopiedWithoutADataSet) {
  ReleaseDataSet();
  Action("CopiarFicha")->trigger();
  EXPECT_EQ(Clipboard(), "before");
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
