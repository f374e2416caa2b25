// Copying a fitted ship as text: every caption and figure the sheet shows in its own words,
// hidden rows left out, a box's selection copied instead where it has one.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "FakeDialogs.h"
#include "SheetFixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitText.h"
#include "designs/UShipText.h"
#include "sheet/Generica.h"
#include "sheet/UHullTable.h"
#include "sheet/URaceTable.h"
#include "sheet/USheetActions.h"
#include "shell/UDataSet.h"

namespace {

// Race 0 holds the hulls of every kind, 1 to 5.
enum Hull { kBeamShip = 1, kTorpShip, kCarrier };

class ShipTextTest : public TSheetFixture {
 protected:
  // The carrier's name ends in fill bytes rather than blanks.
  void WriteData(const TTempDir& data) const override {
    WriteHullKinds(data);
    std::vector<TBytes> hulls = HullKindRecords();
    hulls[kCarrier - 1] = CarrierHull(std::string("Hive Mother\0\0\0", 14));
    data.Write("HULLSPEC.DAT", Concat(hulls));
  }
  void SetUp() override {
    TSheetFixture::SetUp();
    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  }
  QAction* Action(const char* name) { return sheet->findChild<QAction*>(name); }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

// The figures worked out by hand. Hulls (MC, tri, dur, mol, kt): Lancet 80, 10, 20, 30,
// 100 with 2 engines and 4 beams; Warden 120, 11, 21, 31, 150 with 3 engines, 2 beams and
// 3 launchers; the carrier 300, 12, 22, 32, 300 with 4 engines and 6 bays. Component n of
// WriteSmallDataSet: engine 10n MC, n tri, n+1 dur, n+2 mol, no mass; beam n MC, n+1 tri,
// n+2 dur, n+3 mol, n+4 kt; torpedo n MC, launcher 2n MC, n+1 tri, n+2 dur, n+3 mol,
// n+4 kt, tech level n.
TEST_F(ShipTextTest, CopiesTheSheetWithTheArithmeticsFigures) {
  struct {
    const char* what;
    int hull;
    const char* launchers;  // typed into ETorps, or nullptr
    int ordnance, fuel, cargo;
    bool torpedoLevelUp;  // one step up: torpedo system 2
    const char* text;
  } cases[] = {
      // Engine 1: 10 MC, 1 tri, 2 dur, 3 mol; beam 1: 1 MC, 2 tri, 3 dur, 4 mol, 5 kt.
      // MC 80 + 2 x 10 + 4 x 1 = 104; tri 10 + 2 x 1 + 4 x 2 = 20; dur 20 + 2 x 2 + 4 x 3
      // = 36; mol 30 + 2 x 3 + 4 x 4 = 52; mass 100 + 4 x 5 = 120.
      {"beam ship", kBeamShip, nullptr, 0, 0, 0, false,
       "The Solar Federation: Lancet\n"
       "Casco: Tec Level 1, 80 MC\n"
       "Motores: 2 x Engine 1, Tec Level 1, 20 MC\n"
       "Cañones: 4 x Beam 1, Tec Level 1, 4 MC\n"
       "Masa: 100 Kt\n"
       "Dotación: 50\n"
       "Fuel casco: 200 Kt\n"
       "Fuel: 0 Kt\n"
       "Carga casco: 60 Kt\n"
       "Carga: 0 Kt\n"
       "Fuel+Cargo: 0 Kt\n"
       "MCs: 104\n"
       "Duranium: 36 Kt\n"
       "Tritanium: 20 Kt\n"
       "Molybdenium: 52 Kt\n"
       "Masa Total: 120 Kt\n"},
      // Torpedo system 2: torpedo 2 MC, launcher 4 MC, 3 tri, 4 dur, 5 mol, 6 kt; a
      // torpedo adds 1 kt of each mineral and of mass. Launchers 3 x 4 = 12 MC, torpedoes
      // 10 x 2 = 20 MC apart. MC 120 + 3 x 10 + 2 x 1 + 12 = 164; tri 11 + 3 + 4 + 9 + 10
      // = 37; dur 21 + 6 + 6 + 12 + 10 = 55; mol 31 + 9 + 8 + 15 + 10 = 73; mass 150 + 2 x 5
      // + 3 x 6 + 10 + fuel 5 + cargo 7 = 200. Type 2: 10 x 2 x 2 = 40 mines, radius
      // 6 (36 <= 40 < 49).
      {"torpedo ship with ordnance", kTorpShip, nullptr, 10, 5, 7, true,
       "The Solar Federation: Warden\n"
       "Casco: Tec Level 3, 120 MC\n"
       "Motores: 3 x Engine 1, Tec Level 1, 30 MC\n"
       "Cañones: 2 x Beam 1, Tec Level 1, 2 MC\n"
       "Launchers: 3 x Torp 2, Tec Level 2, 12 MC\n"
       "Masa: 150 Kt\n"
       "Dotación: 90\n"
       "Fuel casco: 300 Kt\n"
       "Fuel: 5 Kt\n"
       "Carga casco: 100 Kt\n"
       "Carga: 7 Kt\n"
       "Fuel+Cargo: 22 Kt\n"
       "Torpedoes: 10, 20 MC\n"
       "Minfield size: 40 Minas, 6 LY\n"
       "MCs: 164\n"
       "Duranium: 55 Kt\n"
       "Tritanium: 37 Kt\n"
       "Molybdenium: 73 Kt\n"
       "Masa Total: 200 Kt\n"},
      // MC 120 + 3 x 10 + 2 x 1 = 152; tri 11 + 3 + 4 = 18; dur 21 + 6 + 6 = 33; mol 31 + 9
      // + 8 = 48; mass 150 + 2 x 5 = 160.
      {"torpedo ship without launchers", kTorpShip, "0", 0, 0, 0, false,
       "The Solar Federation: Warden\n"
       "Casco: Tec Level 3, 120 MC\n"
       "Motores: 3 x Engine 1, Tec Level 1, 30 MC\n"
       "Cañones: 2 x Beam 1, Tec Level 1, 2 MC\n"
       "Launchers: 0 x Torp 1, Tec Level 1, 0 MC\n"
       "Masa: 150 Kt\n"
       "Dotación: 90\n"
       "Fuel casco: 300 Kt\n"
       "Fuel: 0 Kt\n"
       "Carga casco: 100 Kt\n"
       "Carga: 0 Kt\n"
       "Fuel+Cargo: 0 Kt\n"
       "MCs: 152\n"
       "Duranium: 33 Kt\n"
       "Tritanium: 18 Kt\n"
       "Molybdenium: 48 Kt\n"
       "Masa Total: 160 Kt\n"},
      // A fighter: 100 MC apart, 3 tri, 2 mol, 1 kt. Fighters 10 x 100 = 1000 MC. MC 300 +
      // 4 x 10 = 340; tri 12 + 4 + 30 = 46; dur 22 + 8 = 30; mol 32 + 12 + 20 = 64; mass
      // 300 + 10 + cargo 20 = 330.
      {"carrier", kCarrier, nullptr, 10, 0, 20, false,
       "The Solar Federation: Hive Mother\n"
       "Casco: Tec Level 5, 300 MC\n"
       "Motores: 4 x Engine 1, Tec Level 1, 40 MC\n"
       "Fighter Bays: 6, 0 MC\n"
       "Masa: 300 Kt\n"
       "Dotación: 200\n"
       "Fuel casco: 400 Kt\n"
       "Fuel: 0 Kt\n"
       "Carga casco: 120 Kt\n"
       "Carga: 20 Kt\n"
       "Fuel+Cargo: 30 Kt\n"
       "Misiones Especials: Calienta planetas hasta los 50ºC\n"
       "Fighters: 10, 1000 MC\n"
       "MCs: 340\n"
       "Duranium: 30 Kt\n"
       "Tritanium: 46 Kt\n"
       "Molybdenium: 64 Kt\n"
       "Masa Total: 330 Kt\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reload();  // components at their first records
    GoTo(c.hull);
    if (c.torpedoLevelUp) sheet->SpinLevTorp->stepUp();
    if (c.launchers != nullptr) sheet->ETorps->setText(c.launchers);
    sheet->SpinEFuel->setValue(c.fuel);
    sheet->SpinECargo->setValue(c.cargo);
    sheet->SpinFighTorps->setValue(c.ordnance);
    Action("CopySheet")->trigger();
    EXPECT_EQ(Clipboard(), QString::fromUtf8(c.text));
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
  for (const THullKindRow& row : kHullKinds) {
    SCOPED_TRACE(row.what);
    GoTo(row.kind);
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

TEST_F(ShipTextTest, CtrlCCopiesTheSheetOrThePartOfABoxSelected) {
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
  // A part of the box's text selected: only it.
  sheet->SpinEFuel->findChild<QLineEdit*>()->setSelection(0, 2);
  QTest::keyClick(sheet->SpinEFuel, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "12");
  // The whole box selected, as the arrow keys leave a tech level: the sheet.
  sheet->SpinLevBeam->setFocus();
  QTest::keyClick(sheet->SpinLevBeam, Qt::Key_Up);
  ASSERT_TRUE(sheet->SpinLevBeam->findChild<QLineEdit*>()->hasSelectedText());
  QTest::keyClick(sheet->SpinLevBeam, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(Clipboard().startsWith("The Solar Federation: Lancet\n"));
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
  } expected[] = {{"Copiar ficha", Qt::Key_C},    {"Tabla de cascos", Qt::Key_T},
                  {"Alcance y armas", Qt::Key_R}, {"Pegar ficha", Qt::Key_V},
                  {"Guardar diseño", Qt::Key_S},  {"Guardar imagen...", Qt::Key_unknown}};
  const QList<QAction*> actions = sheet->actions();
  ASSERT_EQ(actions.size(), std::size(expected));
  for (std::size_t at = 0; at < std::size(expected); ++at) {
    EXPECT_EQ(actions[at]->text(), QString::fromUtf8(expected[at].text));
    EXPECT_EQ(actions[at]->shortcut(), expected[at].key == Qt::Key_unknown
                                           ? QKeySequence()
                                           : QKeySequence(Qt::CTRL | expected[at].key));
  }
}

// "Guardar imagen..." saves the sheet as drawn, as a PNG where the player chooses.
TEST_F(ShipTextTest, ThePictureOfTheSheetIsSavedAsPng) {
  TFakeDialogs dialogs;
  TTempDir out;
  const QString file = QString::fromStdString(out.File("ficha.png"));
  dialogs.saveAnswers = {file};
  sheet->show();
  Action("GuardarImagen")->trigger();
  QImage saved(file);
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), sheet->grab().size());
  EXPECT_TRUE(dialogs.notices.isEmpty());
}

// Without a data set the copy says so, in the hull table's words.
TEST_F(ShipTextTest, WithoutADataSetTheCopySaysSo) {
  ReleaseDataSet();
  Action("CopySheet")->trigger();
  EXPECT_EQ(Clipboard(), NoDataText() + "\n");
}

// What reads as a fit rather than as a box's value: several lines, or one that names a race
// (in either language) or a hull of the data set.
TEST_F(ShipTextTest, ATextReadsAsAFitWhenItNamesARaceOrAHullOrHasSeveralLines) {
  const TEmpires empires{{QStringLiteral("La Raza")}, {QStringLiteral("The Race")}};
  const struct {
    const char* text;
    bool fit;
  } cases[] = {
      {"12", false},
      {" 12\n\n", false},
      {"doce", false},
      {"", false},
      {"12\n13", true},
      {"La Raza: Lancet", true},
      {"\u00a0The Race: Lancet", true},
      {"lancet", true},
      {"Casco: Lancet", true},
      {"Lancet Mark II", false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(IsFit(QString::fromUtf8(test.text), empires), test.fit) << test.text;
  }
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
