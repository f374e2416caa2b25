// The design library through its windows on the offscreen platform: the Diseños menu,
// the table with its filter, search and sorting, opening, renaming, deleting,
// duplicating, greyed designs, comparing, and export then import; the three windows in
// English and switched between languages while open.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "DesignPrint.h"
#include "FakeDialogs.h"
#include "Fixture.h"
#include "ModalAnswer.h"
#include "ShownTexts.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignStore.h"
#include "designs/UFitText.h"
#include "designs/UPlanStore.h"
#include "library/UBuildPlanWindow.h"
#include "library/UDesignCompare.h"
#include "library/UDesignLibrary.h"
#include "sheet/Generica.h"
#include "sheet/URaceTable.h"
#include "sheet/URbase.h"
#include "sheet/USheetActions.h"
#include "sheet/USheetDesign.h"
#include "shell/UBrennic20.h"
#include "shell/UDataSet.h"
#include "shell/ULanguage.h"

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"HULLSPEC.DAT", "TRUEHULL.DAT", "ENGSPEC.DAT", "BEAMSPEC.DAT", "TORPSPEC.DAT"}) {
      ASSERT_TRUE(
          QFile::copy(QStringLiteral(BRENNIC_SAMPLE_DIR "/") + name, Q(program.File(name))));
    }
    UseDesignStore(Q(store.File("designs.json")));
    window = std::make_unique<TFBrennic20>(Q(program.Path()));
    ASSERT_TRUE(window->DataLoaded());
  }
  void TearDown() override {
    window.reset();
    UseDesignStore(QString());
  }
  // A design of the race's n-th hull, fitted from its sheet.
  TDesign Design(const QString& name, int race, int hullStep, int fuel) {
    window->OpenRaceWindow(race);
    TFFichaBase* sheet = window->RaceWindow(race);
    for (int step = 0; step < hullStep; ++step) sheet->SpeedButton1Click();
    sheet->SpinEFuel->setValue(fuel);
    TDesign design = DesignOfSheet(*sheet);
    design.name = name;
    design.note = QStringLiteral("nota ") + name;
    return design;
  }
  TFDesignLibrary& Library() {
    window->Library1->trigger();
    TFDesignLibrary* library = window->DesignsWindow();
    EXPECT_NE(library, nullptr);
    // Its shortcuts answer while it is the active window.
    QApplication::setActiveWindow(library);
    EXPECT_TRUE(QTest::qWaitForWindowActive(library));
    return *library;
  }
  static QStringList Names(const TFDesignLibrary& library) {
    QStringList names;
    for (int row = 0; row < library.Sorting->rowCount(); ++row) {
      names << library.Sorting->index(row, 0).data().toString();
    }
    return names;
  }
  static void Select(TFDesignLibrary& library, const QStringList& names) {
    library.Table->clearSelection();
    for (int row = 0; row < library.Sorting->rowCount(); ++row) {
      if (names.contains(library.Sorting->index(row, 0).data().toString())) {
        library.Table->selectionModel()->select(
            library.Sorting->index(row, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        library.Table->selectionModel()->setCurrentIndex(library.Sorting->index(row, 0),
                                                         QItemSelectionModel::NoUpdate);
      }
    }
  }
  // The comparison window's cell of a figure for the design in that column.
  static QString CompareCell(const TFDesignCompare& compare, const QString& caption, int column) {
    for (int row = 0; row < compare.Table->rowCount(); ++row) {
      if (compare.Table->verticalHeaderItem(row)->text() == caption) {
        return compare.Table->item(row, column)->text();
      }
    }
    return QStringLiteral("(no row %1)").arg(caption);
  }
  // Points Nueva Lista at a directory: the program's, or one without a data set.
  void NewList(const QString& dir) {
    dialogs.answers = {dir + QStringLiteral("/HULLSPEC.DAT")};
    window->NewList1Click();
  }
  void SaveThree() {
    DesignStore().Save(Design(QStringLiteral("Alfa"), 0, 1, 10));
    DesignStore().Save(Design(QStringLiteral("Beta"), 0, 4, 0));
    DesignStore().Save(Design(QStringLiteral("Gamma"), 6, 2, 3));
  }

  TTempDir program, store;
  TFakeDialogs dialogs;
  std::unique_ptr<TFBrennic20> window;
};

TEST_F(LibraryTest, TheDisenosMenuStandsAfterOpcionesAndTheLibraryIsReadOnFirstUse) {
  QStringList menus;
  for (QAction* menu : window->menuBar()->actions()) menus << menu->text();
  EXPECT_EQ(menus, QStringList({"&Archivo", "&Razas", "&Opciones", "&Diseños", "A&yuda"}));
  QStringList items;
  for (QAction* item : window->Designs1->actions()) items << item->text();
  EXPECT_EQ(items, QStringList({"&Biblioteca de diseños...", "&Plan de construcción...",
                                "&Importar diseños...", "&Exportar diseños..."}));
  EXPECT_EQ(window->Library1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  EXPECT_FALSE(DesignStore().WasRead());  // start-up does not pay for it
  TFDesignLibrary& library = Library();
  EXPECT_TRUE(DesignStore().WasRead());
  EXPECT_TRUE(library.isVisible());
  EXPECT_EQ(library.windowTitle(), QStringLiteral("Diseños"));
}

// A design saved from a sheet while the library stood behind shows when it comes back.
TEST_F(LibraryTest, ADesignSavedWhileTheLibraryStoodBehindShowsWhenItComesBack) {
  DesignStore().Save(Design(QStringLiteral("Alfa"), 0, 1, 10));
  TFDesignLibrary& library = Library();
  ASSERT_EQ(Names(library), QStringList({"Alfa"}));
  DesignStore().Save(Design(QStringLiteral("Beta"), 0, 2, 0));
  EXPECT_EQ(Names(library), QStringList({"Alfa"}));
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&library, &activate);
  EXPECT_EQ(Names(library), QStringList({"Alfa", "Beta"}));
}

TEST_F(LibraryTest, TheTableFiltersSearchesAndSorts) {
  SaveThree();
  TFDesignLibrary& library = Library();
  ASSERT_EQ(library.Sorting->rowCount(), 3);
  EXPECT_EQ(library.Sorting->columnCount(), kDesignColumns);
  library.Raza->setCurrentIndex(7);  // Crystals
  EXPECT_EQ(Names(library), QStringList({"Gamma"}));
  library.Raza->setCurrentIndex(0);
  QTest::keyClicks(library.Find, QStringLiteral("NOTA B"));
  EXPECT_EQ(Names(library), QStringList({"Beta"}));
  EXPECT_TRUE(library.Find->isClearButtonEnabled());  // over the text typed
  library.Find->clear();
  // MC as numbers, both ways.
  library.Table->sortByColumn(9, Qt::AscendingOrder);
  std::vector<qlonglong> costs;
  for (int row = 0; row < 3; ++row)
    costs.push_back(library.Sorting->index(row, 9).data().toLongLong());
  EXPECT_TRUE(std::is_sorted(costs.begin(), costs.end()));
  // Alfa 26, Gamma 60, Beta 241 MC (worked out in the comparison test); as text Beta
  // would come first.
  EXPECT_EQ(Names(library), QStringList({"Alfa", "Gamma", "Beta"}));
  library.Table->sortByColumn(9, Qt::DescendingOrder);
  EXPECT_EQ(library.Sorting->index(2, 9).data().toLongLong(), costs.front());
}

TEST_F(LibraryTest, EnterOpensADesignOnItsRacesSheet) {
  SaveThree();
  const TDesign gamma = *DesignStore().Find(QStringLiteral("Gamma"));
  window->RaceWindow(6)->close();
  QApplication::processEvents();
  TFDesignLibrary& library = Library();
  Select(library, {QStringLiteral("Gamma")});
  QTest::keyClick(library.Table, Qt::Key_Return);
  QApplication::processEvents();
  TFFichaBase* sheet = window->RaceWindow(6);
  ASSERT_NE(sheet, nullptr);
  // The sheet shows the design: its copy reads back as the design.
  CopySheet(*sheet);
  const TFitReading shown = ReadFit(QGuiApplication::clipboard()->text(), EmpireNames(), 6);
  ASSERT_TRUE(shown.design) << shown.error.Message().toStdString();
  TDesign expected = gamma;
  expected.name.clear();
  expected.note.clear();
  expected.created = expected.changed = QDateTime();
  EXPECT_EQ(*shown.design, expected);
  EXPECT_EQ(sheet->SpinEFuel->value(), 3);
  EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
}

TEST_F(LibraryTest, RenameDeleteAndDuplicate) {
  SaveThree();
  TFDesignLibrary& library = Library();
  Select(library, {QStringLiteral("Alfa")});
  dialogs.texts = {QStringLiteral("Beta"), QStringLiteral("Delta")};
  QTest::keyClick(library.Table, Qt::Key_F2);  // taken: refused
  ASSERT_EQ(dialogs.notices.size(), 1);
  Select(library, {QStringLiteral("Alfa")});
  QTest::keyClick(library.Table, Qt::Key_F2);
  EXPECT_NE(DesignStore().Find(QStringLiteral("Delta")), nullptr);
  EXPECT_EQ(DesignStore().Find(QStringLiteral("Alfa")), nullptr);

  Select(library, {QStringLiteral("Delta")});
  dialogs.texts = {std::nullopt};
  library.DuplicateButton->click();
  EXPECT_EQ(dialogs.asked.last(),
            QStringLiteral("Duplicar diseño | Nombre de la copia: | Delta (2)"));
  dialogs.texts = {QStringLiteral("Delta (2)")};
  library.DuplicateButton->click();
  TDesign copy = *DesignStore().Find(QStringLiteral("Delta (2)"));
  const TDesign original = *DesignStore().Find(QStringLiteral("Delta"));
  EXPECT_EQ(copy.fuel, original.fuel);
  EXPECT_EQ(copy.hullNumber, original.hullNumber);

  Select(library, {QStringLiteral("Delta"), QStringLiteral("Delta (2)")});
  dialogs.replies = {false, true};
  QTest::keyClick(library.Table, Qt::Key_Delete);
  EXPECT_EQ(library.Sorting->rowCount(), 4);
  QTest::keyClick(library.Table, Qt::Key_Delete);
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_TRUE(dialogs.questions.last().contains(QStringLiteral("2 diseños")));
  EXPECT_EQ(Names(library), QStringList({"Beta", "Gamma"}));
  UseDesignStore(Q(store.File("designs.json")));
  EXPECT_EQ(DesignStore().Designs().size(), 2u);
}

TEST_F(LibraryTest, ADesignMissingFromTheDataSetIsGreyedKeptAndNotOpened) {
  TDesign lost = Design(QStringLiteral("Perdido"), 0, 0, 0);
  lost.hullNumber = 999;
  DesignStore().Save(lost);
  TFDesignLibrary& library = Library();
  ASSERT_EQ(library.Sorting->rowCount(), 1);
  const QModelIndex row = library.Sorting->index(0, 0);
  EXPECT_EQ(row.data(Qt::ForegroundRole).value<QColor>(),
            QApplication::palette().color(QPalette::Disabled, QPalette::Text));
  EXPECT_TRUE(library.Sorting->index(0, kDesignColumns - 1).data().toString().contains("999"));
  Select(library, {QStringLiteral("Perdido")});
  QTest::keyClick(library.Table, Qt::Key_Return);
  ASSERT_EQ(dialogs.notices.size(), 1);
  EXPECT_TRUE(dialogs.notices.front().contains(QStringLiteral("Perdido")));
  library.Reload();
  EXPECT_EQ(library.Sorting->rowCount(), 1);

  // The reason names the part in its own letters.
  TDesign unarmed = Design(QStringLiteral("Sin cañón"), 0, 1, 0);
  unarmed.beam = {QStringLiteral("Rayo Ausente"), 50};
  DesignStore().Save(unarmed);
  library.Reload();
  Select(library, {QStringLiteral("Sin cañón")});
  QTest::keyClick(library.Table, Qt::Key_Return);
  ASSERT_EQ(dialogs.notices.size(), 2);
  EXPECT_EQ(dialogs.notices.back(),
            QStringLiteral("No se puede abrir el diseño «Sin cañón»: falta el cañón Rayo Ausente"));
}

TEST_F(LibraryTest, CompareMarksWhatDiffersFromTheFirstAndCopiesAsText) {
  SaveThree();
  TFDesignLibrary& library = Library();
  Select(library, {QStringLiteral("Alfa")});
  QTest::keyClick(library.Table, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(dialogs.notices.size(), 1);  // one design is not a comparison
  Select(library, {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
  QTest::keyClick(library.Table, Qt::Key_K, Qt::ControlModifier);
  TFDesignCompare* compare = nullptr;
  for (QObject* child : library.children()) {
    if (auto* window = dynamic_cast<TFDesignCompare*>(child)) compare = window;
  }
  ASSERT_NE(compare, nullptr);
  EXPECT_EQ(compare->Table->columnCount(), 3);
  const std::vector<TDesign> designs = {*DesignStore().Find("Alfa"), *DesignStore().Find("Beta"),
                                        *DesignStore().Find("Gamma")};
  const std::vector<TCompareRow> rows = CompareTable(designs);
  // Fuel: 10 Kt, 0 Kt (-10), 3 Kt (-7).
  const auto fuel = std::find_if(rows.begin(), rows.end(),
                                 [](const TCompareRow& row) { return row.caption == "Fuel"; });
  ASSERT_NE(fuel, rows.end());
  EXPECT_EQ(fuel->cells[0].text, "10 Kt");
  EXPECT_FALSE(fuel->cells[0].marked);
  EXPECT_EQ(fuel->cells[1].text, "0 Kt (-10)");
  EXPECT_TRUE(fuel->cells[1].marked);
  EXPECT_EQ(fuel->cells[2].text, "3 Kt (-7)");
  const auto mc = std::find_if(rows.begin(), rows.end(),
                               [](const TCompareRow& row) { return row.caption == "MC"; });
  ASSERT_NE(mc, rows.end());
  EXPECT_EQ(mc->cells[1].text, "241 (+215)");  // Beta against Alfa, worked out below
  // Something where the first shows nothing is marked, without a number; nothing is never.
  const auto marked = [&rows](const char* caption, std::size_t column) -> std::optional<bool> {
    for (const TCompareRow& row : rows) {
      if (row.caption == QString::fromUtf8(caption)) return row.cells.at(column).marked;
    }
    return std::nullopt;
  };
  EXPECT_EQ(marked("Lanzadores o hangares", 1), true);
  EXPECT_EQ(marked("Lanzadores o hangares", 2), false);
  EXPECT_EQ(marked("Cañones", 2), false);
  EXPECT_EQ(marked("Tec Motores", 1), false);
  EXPECT_EQ(marked("Tec Torpedos", 1), true);
  QApplication::setActiveWindow(compare);
  ASSERT_TRUE(QTest::qWaitForWindowActive(compare));
  compare->Table->setFocus();
  QTest::keyClick(compare->Table, Qt::Key_C, Qt::ControlModifier);
  // The sample data set's first engine, Drift Coil: 1 MC, 5 tri, 1 dur; beam, Glint Ray:
  // 1 MC, 1 tri, 1 kt; torpedo system, Pebble Dart: launcher 1 MC, 1 tri, 1 dur, 2 kt.
  // Alfa, Tessaly Skiff (24 MC, 8 tri, 9 dur, 6 mol, 20 kt), 1 engine, 1 beam, fuel 10:
  //   MC 24 + 1 + 1 = 26; dur 9 + 1 = 10; tri 8 + 5 + 1 = 14; mol 6; mass 20 + 1 + 10 = 31.
  // Beta, four hulls on from Alfa on the same sheet: Brisk Wren Destroyer (230 MC, 105 tri,
  //   71 dur, 61 mol, 266 kt), 3 engines, 4 beams, 4 launchers, no torpedoes:
  //   MC 230 + 3 + 4 + 4 = 241; dur 71 + 3 + 4 = 78; tri 105 + 15 + 4 + 4 = 128; mol 61;
  //   mass 266 + 4 + 8 = 278; 0 torpedoes lay 0 mines.
  // Gamma, Kavrel Heatwell Ship (57 MC, 49 tri, 37 dur, 13 mol, 119 kt), 3 engines, no
  //   beams or launchers, fuel 3: MC 57 + 3 = 60; dur 37 + 3 = 40; tri 49 + 15 = 64;
  //   mol 13; mass 119 + 3 = 122.
  // Range at warp 9 on a full tank, Drift Coil's figure 77970 (relative use 963 at warp 9,
  // 100 at warp 1 only, so the economic warp is 1): Alfa 31 - 10 + 58 = 79 kt burns
  // 77970 x 7 / 10000 = 54 of 58 kt, then 15 > 4: one turn, 81 LY. Beta 278 + 387 = 665 kt
  // burns 514 > 387 and Gamma 122 - 3 + 194 = 313 kt burns 241 > 194: no turn. Glint Ray
  // kills 10, damages 3; Pebble Dart kills 4, damages 5.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QString::fromUtf8("\tAlfa\tBeta\tGamma\n"
                              "Casco\tTessaly Skiff\tBrisk Wren Destroyer\tKavrel Heatwell Ship\n"
                              "Dotación\t11\t561 (+550)\t298 (+287)\n"
                              "Fuel casco\t58 Kt\t387 Kt (+329)\t194 Kt (+136)\n"
                              "Carga casco\t0 Kt\t97 Kt (+97)\t381 Kt (+381)\n"
                              "Motores\t1 x Drift Coil\t3 x Drift Coil (+2)\t3 x Drift Coil (+2)\n"
                              "Cañones\t1 x Glint Ray\t4 x Glint Ray (+3)\t\n"
                              "Lanzadores o hangares\t\t4 x Pebble Dart\t\n"
                              "Munición\t\t0 torpedos\t\n"
                              "Fuel\t10 Kt\t0 Kt (-10)\t3 Kt (-7)\n"
                              "Carga\t0 Kt\t0 Kt\t0 Kt\n"
                              "Tec Casco\t1\t4 (+3)\t3 (+2)\n"
                              "Tec Motores\t1\t1\t1\n"
                              "Tec Cañones\t1\t1\t\n"
                              "Tec Torpedos\t\t1\t\n"
                              "MC\t26\t241 (+215)\t60 (+34)\n"
                              "MC munición\t0\t0\t0\n"
                              "MC con munición\t26\t241 (+215)\t60 (+34)\n"
                              "Tritanium\t14 Kt\t128 Kt (+114)\t64 Kt (+50)\n"
                              "Duranium\t10 Kt\t78 Kt (+68)\t40 Kt (+30)\n"
                              "Molybdenium\t6 Kt\t61 Kt (+55)\t13 Kt (+7)\n"
                              "Masa\t31 Kt\t278 Kt (+247)\t122 Kt (+91)\n"
                              "Alcance a warp 9 (depósito lleno)\t81 LY\t0 LY (-81)\t0 LY (-81)\n"
                              "Warp económica\t1\t1\t1\n"
                              "Rayos (muerte/daño)\t10/3\t40/12\t\n"
                              "Torpedos (muerte/daño)\t\t16/20\t\n"
                              "Minfield size\t\t0 Minas\t\n"
                              "Radio\t\t0 LY\t\n"));
}

// A torpedo ship with no launchers mounted carries no ordnance and lays no mines: the
// comparison shows neither, as its sheet and its copy do not.
TEST_F(LibraryTest, ACompareShowsOrdnanceAndMinesOnlyWhereTheFitCarriesThem) {
  SaveThree();
  TDesign unarmed = *DesignStore().Find("Beta");
  unarmed.name = QStringLiteral("Beta sin lanzadores");
  unarmed.launchers = 0;
  const std::vector<TCompareRow> rows = CompareTable({*DesignStore().Find("Alfa"), unarmed});
  QStringList captions;
  for (const TCompareRow& row : rows) captions << row.caption;
  EXPECT_FALSE(captions.contains(QStringLiteral("Minfield size")))
      << captions.join(", ").toStdString();
  EXPECT_FALSE(captions.contains(QStringLiteral("Radio")));
  const auto row = [&rows](const char* caption) {
    return std::find_if(rows.begin(), rows.end(),
                        [caption](const TCompareRow& r) { return r.caption == caption; });
  };
  ASSERT_NE(row("Munición"), rows.end());
  EXPECT_EQ(row("Munición")->cells[1].text, QString());
  EXPECT_EQ(row("Lanzadores o hangares")->cells[1].text, QStringLiteral("0 x Pebble Dart"));
  const TResolvedDesign where = ResolveDesign(unarmed);
  EXPECT_FALSE(DesignFigures(unarmed, where).minefield);
  EXPECT_FALSE(FitText(FitOfDesign(unarmed, where), QStringLiteral("Imperio"))
                   .contains(QStringLiteral("Minfield")));
}

// Race 3's Iskarel Drone Tender (hull 39: 4 engines, 2 beam mounts, 6 bays) and Gristle
// Harrier (hull 92: 3 engines, 3 beam mounts, 3 launchers) of the sample data set.
TDesign FascistDesign(const char* name, bool carrier, const TComponentPart& engine,
                      std::int64_t ordnance) {
  TDesign design;
  design.name = QString::fromUtf8(name);
  design.race = 3;
  design.hull =
      carrier ? QStringLiteral("Iskarel Drone Tender") : QStringLiteral("Gristle Harrier");
  design.hullNumber = carrier ? 39 : 92;
  design.engine = engine;
  design.beam = {QStringLiteral("Glint Ray"), 0};
  design.beams = carrier ? 2 : 3;
  if (!carrier) design.torpedo = {QStringLiteral("Pebble Dart"), 0};
  design.launchers = carrier ? 6 : 3;
  design.ordnance = ordnance;
  return design;
}

// A difference is a number only between figures of the same kind: another engine, launchers
// against bays, torpedoes against fighters are marked different without one.
TEST_F(LibraryTest, TheComparisonComparesLikeWithLike) {
  const TComponentPart drift{QStringLiteral("Drift Coil"), 0};
  const std::vector<TDesign> designs = {
      FascistDesign("Portador", true, drift, 65),
      FascistDesign("Otro motor", true, {QStringLiteral("Ember Vane"), 1}, 70),
      FascistDesign("Torpedero", false, drift, 20)};
  const std::vector<TCompareRow> rows = CompareTable(designs);
  const struct {
    const char* caption;
    std::array<const char*, 3> texts;
    std::array<bool, 3> marked;
  } cases[] = {
      {"Motores", {"4 x Drift Coil", "4 x Ember Vane", "3 x Drift Coil (-1)"}, {false, true, true}},
      {"Lanzadores o hangares",
       {"6 hangares", "6 hangares", "3 x Pebble Dart"},
       {false, false, true}},
      {"Munición", {"65 cazas", "70 cazas (+5)", "20 torpedos"}, {false, true, true}},
      {"Tec Motores", {"1", "2 (+1)", "1"}, {false, true, false}},
      {"Tec Torpedos", {"", "", "1"}, {false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const auto row = std::find_if(rows.begin(), rows.end(), [&c](const TCompareRow& r) {
      return r.caption == QString::fromUtf8(c.caption);
    });
    ASSERT_NE(row, rows.end());
    for (std::size_t at = 0; at < 3; ++at) {
      EXPECT_EQ(row->cells[at].text, QString::fromUtf8(c.texts[at])) << at;
      EXPECT_EQ(row->cells[at].marked, c.marked[at]) << at;
    }
  }
}

// A design whose parts the data set lacks shows what it stores as one it can price does:
// where the data set has its hull, in the hull's rows with the hull's count of engines.
TEST_F(LibraryTest, ADesignTheDataSetCannotPriceShowsWhatItStoresAsAPricedOneDoes) {
  const TDesign priced = FascistDesign("Portador", true, {QStringLiteral("Drift Coil"), 0}, 20);
  TDesign engineless = priced;
  engineless.name = QStringLiteral("Sin motor");
  engineless.engine = {QStringLiteral("Motor Ausente"), 40};
  // Without its hull: the engines are not counted, the bays are bays since no torpedo is
  // named, and no beam row where the design stores none.
  TDesign hullless = priced;
  hullless.name = QStringLiteral("Sin casco");
  hullless.hullNumber = 999;
  hullless.beam = {};
  hullless.beams = 0;
  const std::vector<TDesignRow> library = DesignRows({priced, engineless, hullless});
  ASSERT_TRUE(library[0].reason.isEmpty());
  ASSERT_FALSE(library[1].reason.isEmpty());
  ASSERT_FALSE(library[2].reason.isEmpty());
  const std::vector<TCompareRow> compared = CompareTable({priced, engineless, hullless});
  const auto cell = [&compared](const char* caption, std::size_t column) {
    for (const TCompareRow& row : compared) {
      if (row.caption == QString::fromUtf8(caption)) return row.cells.at(column).text;
    }
    return QStringLiteral("(no row)");
  };
  // Library column, comparison row, and each design's text.
  const struct {
    int column;
    const char* caption;
    std::array<const char*, 3> library;
    std::array<const char*, 3> compared;
  } cases[] = {
      {3,
       "Motores",
       {"4 x Drift Coil", "4 x Motor Ausente", "Drift Coil"},
       {"4 x Drift Coil", "4 x Motor Ausente", "Drift Coil"}},
      {4,
       "Cañones",
       {"2 x Glint Ray", "2 x Glint Ray", ""},
       {"2 x Glint Ray", "2 x Glint Ray", ""}},
      {5,
       "Lanzadores o hangares",
       {"6 hangares", "6 hangares", "6 hangares"},
       {"6 hangares", "6 hangares", "6 hangares"}},
      {6, "Munición", {"20", "20", "20"}, {"20 cazas", "20 cazas", "20 cazas"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    for (std::size_t at = 0; at < 3; ++at) {
      EXPECT_EQ(library[at].Cell(c.column).toString(), QString::fromUtf8(c.library[at])) << at;
      EXPECT_EQ(cell(c.caption, at), QString::fromUtf8(c.compared[at])) << at;
    }
  }
  // What only the data set gives reads "?", and is never marked as a difference.
  for (const TCompareRow& row : compared) {
    if (row.cells[1].text == QStringLiteral("?")) {
      EXPECT_FALSE(row.cells[1].marked) << row.caption.toStdString();
    }
  }
  EXPECT_EQ(cell("MC", 1), QStringLiteral("?"));
  EXPECT_EQ(cell("Dotación", 2), QStringLiteral("?"));
}

// Deleting designs that plans use names those plans in its question; the lines stay, and
// an open plan says at once why they count no more.
TEST_F(LibraryTest, DeletingADesignAPlanUsesNamesThePlanFirst) {
  SaveThree();
  TFDesignLibrary& library = Library();
  Select(library, {QStringLiteral("Alfa"), QStringLiteral("Gamma")});
  library.PlanButton->click();
  TFBuildPlan* plan = BuildPlanWindow(window.get());
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->Race(), 0);
  ASSERT_TRUE(plan->Figures().lines.at(0).reason.isEmpty());

  // Beta is in no plan: nothing said of plans.
  Select(library, {QStringLiteral("Beta")});
  QTest::keyClick(library.Table, Qt::Key_Delete);
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions.last(), QStringLiteral("Borrar diseños | ¿Borrar el diseño «Beta»?"));

  Select(library, {QStringLiteral("Alfa")});
  QTest::keyClick(library.Table, Qt::Key_Delete);
  ASSERT_EQ(dialogs.questions.size(), 2);
  EXPECT_EQ(dialogs.questions.last(),
            QStringLiteral("Borrar diseños | ¿Borrar el diseño «Alfa»?\n\nPlanes de construcción "
                           "que lo usan (sus líneas seguirán en ellos, sin contar en los "
                           "totales):\nPlan de Federation: «Alfa»"));
  EXPECT_NE(DesignStore().Find(QStringLiteral("Alfa")), nullptr);  // answered No

  Select(library, {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
  dialogs.replies = {true};
  QTest::keyClick(library.Table, Qt::Key_Delete);
  ASSERT_EQ(dialogs.questions.size(), 3);
  EXPECT_TRUE(dialogs.questions.last().endsWith(
      QStringLiteral("Planes de construcción que los usan (sus líneas seguirán en ellos, sin "
                     "contar en los totales):\nPlan de Federation: «Alfa»\nPlan de Crystals: "
                     "«Gamma»")))
      << dialogs.questions.last().toStdString();
  EXPECT_EQ(DesignStore().Find(QStringLiteral("Alfa")), nullptr);
  EXPECT_EQ(PlanStore().Plan(0).lines, std::vector<TPlanLine>({{QStringLiteral("Alfa"), 1}}));
  // The open plan, without being activated again.
  EXPECT_EQ(plan->Figures().lines.at(0).leftOut, TLeftOut::NotInLibrary);
  EXPECT_EQ(plan->Lines->item(0, kPlanLineColumns - 1)->text(),
            QStringLiteral("no está en la biblioteca"));
}

TEST_F(LibraryTest, ExportThenImportGivesBackEveryField) {
  SaveThree();
  TDesign lost = Design(QStringLiteral("Perdido"), 0, 0, 0);
  lost.hullNumber = 999;
  DesignStore().Save(lost);
  TDesign noted = *DesignStore().Find(QStringLiteral("Beta"));
  noted.note = QStringLiteral("dos\nlíneas \\ y barra");
  DesignStore().Save(noted);
  const std::vector<TDesign> saved = DesignStore().Designs();
  const QString file = Q(store.File("fits.txt"));
  dialogs.saveAnswers = {file};
  window->Export1->trigger();
  EXPECT_TRUE(dialogs.reports.isEmpty());

  // Into an empty library: every field back, in order, the design the data set lacks too.
  UseDesignStore(Q(store.File("other.json")));
  dialogs.answers = {file};
  window->Import1->trigger();
  ASSERT_EQ(dialogs.reports.size(), 1);
  EXPECT_EQ(dialogs.reports.last(),
            QStringLiteral("Importar diseños | Diseños añadidos: 4. De ellos, 1 con piezas que "
                           "faltan en los datos cargados: se muestran en gris. | "));
  EXPECT_EQ(DesignStore().Designs(), saved);

  // Again, with one design changed in the library since and a block that cannot be read:
  // the designs it has are not added twice, the changed one comes under a free name, the
  // bad block is named.
  TDesign changed = *DesignStore().Find(QStringLiteral("Alfa"));
  changed.fuel += 1;
  DesignStore().Save(changed);
  QFile append(file);
  ASSERT_TRUE(append.open(QIODevice::Append));
  append.write("\nDiseño: Roto\nThe Solar Federation: Casco Fantasma\nFuel: 0 Kt\n");
  append.close();
  dialogs.answers = {file};
  window->Import1->trigger();
  // The counts, then the list: each group of names under its count.
  const QString report = dialogs.reports.last();
  EXPECT_TRUE(report.startsWith(QStringLiteral(
      "Importar diseños | Diseños añadidos: 1.\nCon otro nombre, porque el suyo ya se usaba: "
      "1.\nYa estaban en la biblioteca: 3.\nRechazados: 1. | Con otro nombre, porque el suyo ya "
      "se usaba: 1.\n«Alfa» → «Alfa (2)»\nRechazados: 1.\nLínea ")))
      << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Casco Fantasma"))) << report.toStdString();
  EXPECT_EQ(DesignStore().Designs().size(), 5u);

  // A third time: nothing added, the copy under its new name found too.
  dialogs.answers = {file};
  window->Import1->trigger();
  EXPECT_TRUE(dialogs.reports.last().contains(
      QStringLiteral("añadidos: 0.\nYa estaban en la biblioteca: 4.\nRechazados: 1. | ")))
      << dialogs.reports.last().toStdString();
  EXPECT_EQ(DesignStore().Designs().size(), 5u);
}

// Nueva Lista: the library's figures and greying and the open comparison follow the data
// set at once, after a load that fails and after one that succeeds.
TEST_F(LibraryTest, TheLibraryAndTheComparisonFollowTheDataSet) {
  SaveThree();
  TFDesignLibrary& library = Library();
  Select(library, {QStringLiteral("Alfa"), QStringLiteral("Beta")});
  library.Compare();
  TFDesignCompare* compare = library.CompareWindow();
  ASSERT_NE(compare, nullptr);
  const QModelIndex alfaMc = library.Sorting->index(0, 9);
  ASSERT_EQ(alfaMc.data().toLongLong(), 26);
  ASSERT_EQ(CompareCell(*compare, QStringLiteral("MC"), 0), QStringLiteral("26"));
  const QColor greyed = QApplication::palette().color(QPalette::Disabled, QPalette::Text);

  TTempDir empty;
  NewList(Q(empty.Path()));
  ASSERT_FALSE(window->DataLoaded());
  EXPECT_FALSE(library.Sorting->index(0, 9).data().isValid());
  EXPECT_EQ(library.Sorting->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), greyed);
  EXPECT_EQ(CompareCell(*compare, QStringLiteral("MC"), 0), QStringLiteral("?"));

  NewList(Q(program.Path()));
  ASSERT_TRUE(window->DataLoaded());
  EXPECT_EQ(library.Sorting->index(0, 9).data().toLongLong(), 26);
  EXPECT_FALSE(library.Sorting->index(0, 0).data(Qt::ForegroundRole).isValid());
  EXPECT_EQ(CompareCell(*compare, QStringLiteral("MC"), 0), QStringLiteral("26"));
}

// A design whose parts the data set lacks still shows what it stores; only the figures
// the data set gives read "?". The ordnance's cost has its own column and row.
TEST_F(LibraryTest, TheComparisonShowsWhatADesignStoresAndWhatItsOrdnanceCosts) {
  DesignStore().Save(Design(QStringLiteral("Alfa"), 0, 1, 10));
  // Beta of the other tests (Brisk Wren Destroyer, 4 launchers of Pebble Dart at 1 MC a
  // torpedo) with 5 torpedoes.
  TDesign armed = Design(QStringLiteral("Armado"), 0, 4, 0);
  armed.ordnance = 5;
  DesignStore().Save(armed);
  TDesign lost = *DesignStore().Find(QStringLiteral("Alfa"));
  lost.name = QStringLiteral("Perdido");
  lost.hullNumber = 999;
  lost.fuel = 7;
  lost.ordnance = 3;
  lost.cargo = 2;
  DesignStore().Save(lost);
  TFDesignLibrary& library = Library();
  Select(library, {QStringLiteral("Alfa"), QStringLiteral("Perdido"), QStringLiteral("Armado")});
  library.Compare();
  const TFDesignCompare& compare = *library.CompareWindow();
  const struct {
    const char* caption;
    const char* perdido;
    const char* armado;
  } rows[] = {
      {"Casco", "Tessaly Skiff", "Brisk Wren Destroyer"},
      {"Motores", "Drift Coil", "3 x Drift Coil (+2)"},
      {"Cañones", "1 x Glint Ray", "4 x Glint Ray (+3)"},
      {"Munición", "3 cazas", "5 torpedos"},
      {"Fuel", "7 Kt (-3)", "0 Kt (-10)"},
      {"Carga", "2 Kt (+2)", "0 Kt"},
      {"MC", "?", "241 (+215)"},
      {"MC munición", "?", "5 (+5)"},
      {"MC con munición", "?", "246 (+220)"},  // 5 torpedoes of 1 MC
      // 283 + 387 kt burn 77970 x 67 / 10000 = 522 > 387 kt at warp 9.
      {"Alcance a warp 9 (depósito lleno)", "?", "0 LY (-81)"},
      {"Warp económica", "?", "1"},
      {"Torpedos (muerte/daño)", "?", "16/20"},
      {"Masa", "?", "283 Kt (+252)"},  // 278 Kt and 5 torpedoes of 1 Kt
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.caption);
    EXPECT_EQ(CompareCell(compare, QString::fromUtf8(row.caption), 1),
              QString::fromUtf8(row.armado));
    EXPECT_EQ(CompareCell(compare, QString::fromUtf8(row.caption), 2),
              QString::fromUtf8(row.perdido));
  }
  ASSERT_EQ(kDesignColumn.at(10), std::string("MC munición"));
  EXPECT_EQ(Names(library), QStringList({"Alfa", "Armado", "Perdido"}));
  EXPECT_EQ(library.Sorting->index(0, 10).data().toLongLong(), 0);
  EXPECT_EQ(library.Sorting->index(1, 10).data().toLongLong(), 5);
  EXPECT_FALSE(library.Sorting->index(2, 10).data().isValid());
}

// The ship's MC with its ordnance's, and the light years at warp 9 on a full tank, sorted as
// numbers with a range without limit above every number. The sample data set's second
// engine, Ember Vane, is given fuel figures of 0 here: a ship with it flies without limit.
TEST_F(LibraryTest, RangeAtWarpNineSortsWithoutLimitAboveEveryNumber) {
  window.reset();
  TBytes engines = program.Read("ENGSPEC.DAT");
  std::fill(engines.begin() + 66 + 30, engines.begin() + 2 * 66, std::uint8_t{0});
  program.Write("ENGSPEC.DAT", engines);
  window = std::make_unique<TFBrennic20>(Q(program.Path()));
  ASSERT_TRUE(window->DataLoaded());
  DesignStore().Save(Design(QStringLiteral("Alfa"), 0, 1, 10));  // 81 LY, worked out above
  TDesign armed = Design(QStringLiteral("Beta"), 0, 4, 0);       // 0 LY
  armed.ordnance = 5;                                            // 5 torpedoes of 1 MC
  DesignStore().Save(armed);
  TDesign unlimited = *DesignStore().Find(QStringLiteral("Alfa"));
  unlimited.name = QStringLiteral("Sin");
  unlimited.engine = {QStringLiteral("Ember Vane"), 1};  // 3 MC, 2 more than Drift Coil
  DesignStore().Save(unlimited);
  TFDesignLibrary& library = Library();
  constexpr int kWithOrdnance = 11, kRange = 16;
  ASSERT_EQ(kDesignColumn.at(kWithOrdnance), std::string("MC con munición"));
  ASSERT_EQ(kDesignColumn.at(kRange), std::string("Alcance W9"));
  library.Table->sortByColumn(kRange, Qt::AscendingOrder);
  EXPECT_EQ(Names(library), QStringList({"Beta", "Alfa", "Sin"}));
  const QStringList shown = {library.Sorting->index(0, kRange).data().toString(),
                             library.Sorting->index(1, kRange).data().toString(),
                             library.Sorting->index(2, kRange).data().toString()};
  EXPECT_EQ(shown, QStringList({"0", "81", QString::fromUtf8("sin límite")}));
  library.Table->sortByColumn(kRange, Qt::DescendingOrder);
  EXPECT_EQ(Names(library), QStringList({"Sin", "Alfa", "Beta"}));
  library.Table->sortByColumn(kWithOrdnance, Qt::AscendingOrder);
  EXPECT_EQ(Names(library), QStringList({"Alfa", "Sin", "Beta"}));
  EXPECT_EQ(library.Sorting->index(2, kWithOrdnance).data().toLongLong(), 246);
}

// Every command has a button with an access key and an entry with its shortcut in the
// rows' right-click menu; Tab leaves the table, Ctrl+F goes to the search field, and Down
// or Enter there to the first design found; Escape closes both windows.
TEST_F(LibraryTest, EveryCommandByKeyboardAndByMouse) {
  SaveThree();
  TFDesignLibrary& library = Library();
  QStringList menu;
  for (const QAction* action : library.Table->actions()) {
    menu << action->text() + QLatin1Char(' ') + action->shortcut().toString();
  }
  EXPECT_EQ(menu, QStringList({"&Abrir Return", "&Renombrar... F2", "&Nota... Shift+F2",
                               "D&uplicar... Ctrl+U", "&Comparar Ctrl+K", "&Planificar ",
                               "&Borrar Del", "&Importar... ", "&Exportar... "}));
  EXPECT_EQ(library.Table->contextMenuPolicy(), Qt::ActionsContextMenu);
  QSet<QChar> keys;
  for (const QPushButton* button : library.findChildren<QPushButton*>()) {
    const qsizetype mark = button->text().indexOf(QLatin1Char('&'));
    ASSERT_GE(mark, 0) << button->text().toStdString();
    keys.insert(button->text().at(mark + 1).toLower());
  }
  EXPECT_EQ(keys.size(), 9);  // one access key each, none shared

  library.Table->setFocus();
  QTest::keyClick(library.Table, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), library.Table);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), library.Find);
  QTest::keyClicks(library.Find, QStringLiteral("gam"));
  QTest::keyClick(library.Find, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), library.Table);
  EXPECT_EQ(library.SelectedNames(), QStringList({"Gamma"}));
  library.Find->clear();
  library.Find->setFocus();
  QTest::keyClick(library.Find, Qt::Key_Return);
  EXPECT_EQ(library.SelectedNames(), QStringList({"Alfa"}));

  // The note, by its key, its button and a double click on its cell.
  dialogs.texts = {QStringLiteral("por tecla"), QStringLiteral("por botón"),
                   QStringLiteral("por celda")};
  QTest::keyClick(library.Table, Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(DesignStore().Find(QStringLiteral("Alfa"))->note, QStringLiteral("por tecla"));
  library.NoteButton->click();
  EXPECT_EQ(DesignStore().Find(QStringLiteral("Alfa"))->note, QStringLiteral("por botón"));
  const QModelIndex note = library.Sorting->index(0, 17);
  emit library.Table->doubleClicked(note);
  EXPECT_EQ(DesignStore().Find(QStringLiteral("Alfa"))->note, QStringLiteral("por celda"));
  EXPECT_EQ(library.Sorting->index(0, 17).data().toString(), QStringLiteral("por celda"));
  EXPECT_EQ(library.SelectedNames(), QStringList({"Alfa"}));

  Select(library, {QStringLiteral("Alfa"), QStringLiteral("Beta")});
  library.CompareButton->click();
  QPointer<TFDesignCompare> compare = library.CompareWindow();
  ASSERT_NE(compare, nullptr);
  QApplication::setActiveWindow(compare);
  ASSERT_TRUE(QTest::qWaitForWindowActive(compare));
  QTest::keyClick(compare->Table, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(compare.isNull());
  ASSERT_TRUE(library.isVisible());
  QApplication::setActiveWindow(&library);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&library));
  QTest::keyClick(library.Table, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->DesignsWindow(), nullptr);
}

// The renamed design stays current and selected, after a rename and after a cancelled one,
// also where the new name sorts elsewhere.
TEST_F(LibraryTest, ARenamedDesignStaysCurrentAndSelected) {
  SaveThree();
  TFDesignLibrary& library = Library();
  library.Table->sortByColumn(0, Qt::AscendingOrder);
  Select(library, {QStringLiteral("Alfa")});
  dialogs.texts = {QStringLiteral("Zeta"), std::nullopt};
  QTest::keyClick(library.Table, Qt::Key_F2);
  EXPECT_EQ(Names(library), QStringList({"Beta", "Gamma", "Zeta"}));
  EXPECT_EQ(library.SelectedNames(), QStringList({"Zeta"}));
  EXPECT_EQ(library.Table->currentIndex().row(), 2);
  library.RenameButton->click();  // cancelled
  EXPECT_EQ(dialogs.asked.last(), QStringLiteral("Renombrar diseño | Nombre nuevo: | Zeta"));
  EXPECT_EQ(library.SelectedNames(), QStringList({"Zeta"}));
  EXPECT_EQ(library.Table->currentIndex().row(), 2);
  // A name with a marker of its own is shown as typed.
  dialogs.texts = {QStringLiteral("A %1 %2")};
  QTest::keyClick(library.Table, Qt::Key_F2);
  EXPECT_EQ(library.SelectedNames(), QStringList({"A %1 %2"}));
  Select(library, {QStringLiteral("A %1 %2")});
  dialogs.replies = {false};
  library.RemoveButton->click();
  EXPECT_EQ(dialogs.questions.last(),
            QStringLiteral("Borrar diseños | ¿Borrar el diseño «A %1 %2»?"));
}

// A design saved where designs.json cannot be written is only in memory: Salir and the
// main window's close button ask whether to export it, to quit all the same or to stay.
TEST_F(LibraryTest, DesignsOnlyInMemoryAreOfferedForExportAtTheEnd) {
  TTempDir blocked;
  ASSERT_TRUE(QDir().mkpath(Q(blocked.File("designs.json"))));  // a directory in its place
  UseDesignStore(Q(blocked.File("designs.json")));
  DesignStore().Save(Design(QStringLiteral("Alfa"), 0, 1, 10));
  ASSERT_TRUE(DesignStore().HasUnsaved());
  EXPECT_FALSE(dialogs.notices.isEmpty());
  window->show();
  window->Exit1Click();  // cancelled
  ASSERT_EQ(dialogs.choices.size(), 1);
  EXPECT_TRUE(dialogs.choices.front().endsWith(
      QStringLiteral("&Exportar..., &Salir sin guardar, &Cancelar")));
  EXPECT_TRUE(window->DataLoaded());
  EXPECT_FALSE(window->close());  // the close button asks too; cancelled
  EXPECT_EQ(dialogs.choices.size(), 2);
  EXPECT_TRUE(window->isVisible());

  const QString rescued = Q(store.File("rescued.txt"));
  dialogs.chosen = {0, 0};
  dialogs.saveAnswers = {std::nullopt, rescued};
  window->Exit1Click();  // the file dialog cancelled: the program stays
  EXPECT_TRUE(window->isVisible());
  window->Exit1Click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->DataLoaded());
  QFile file(rescued);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("Diseño: Alfa\n"));
}

// Nothing asked where every design is on disk.
TEST_F(LibraryTest, SalirAsksNothingWhereEveryDesignIsSaved) {
  DesignStore().Save(Design(QStringLiteral("Alfa"), 0, 1, 10));
  window->show();
  window->Exit1Click();
  EXPECT_TRUE(dialogs.choices.isEmpty());
  EXPECT_FALSE(window->isVisible());
}

// "Planificar" adds the selected designs to their races' plans (one more of a design there
// already) and shows the first one's; the plan is kept beside the designs.
TEST_F(LibraryTest, PlanificarAddsTheSelectedDesignsToTheirRacesPlans) {
  SaveThree();
  TFDesignLibrary& library = Library();
  Select(library, {QStringLiteral("Alfa"), QStringLiteral("Gamma")});
  library.PlanButton->click();
  TFBuildPlan* plan = BuildPlanWindow(window.get());
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(plan->isVisible());
  EXPECT_EQ(plan->windowTitle(), QStringLiteral("Plan de construcción"));
  EXPECT_EQ(plan->Race(), 0);
  Select(library, {QStringLiteral("Alfa")});
  library.PlanButton->click();
  EXPECT_EQ(plan->Plan().lines, std::vector<TPlanLine>({{QStringLiteral("Alfa"), 2}}));
  TPlanStore kept(Q(store.File("plans.json")));
  EXPECT_EQ(kept.Plan(0).lines, std::vector<TPlanLine>({{QStringLiteral("Alfa"), 2}}));
  EXPECT_EQ(kept.Plan(6).lines, std::vector<TPlanLine>({{QStringLiteral("Gamma"), 1}}));
  // A design renamed in the library keeps its lines, and the open plan follows it at once:
  // counted, and never written back under its old name by the next edit.
  const TPlanCost counted = plan->Figures().total;
  dialogs.texts = {QStringLiteral("Alfa II")};
  library.RenameButton->click();
  const std::vector<TPlanLine> renamed{{QStringLiteral("Alfa II"), 2}};
  EXPECT_EQ(PlanStore().Plan(0).lines, renamed);
  EXPECT_EQ(plan->Plan().lines, renamed);
  EXPECT_EQ(plan->Lines->item(0, 0)->text(), QStringLiteral("Alfa II"));
  EXPECT_TRUE(plan->Figures().lines.at(0).reason.isEmpty());
  EXPECT_EQ(plan->Figures().total, counted);
  plan->Stock.at(0)->setValue(700);
  EXPECT_EQ(TPlanStore(Q(store.File("plans.json"))).Plan(0).lines, renamed);
  EXPECT_EQ(plan->Plan().base.stock.mc, 700);
}

// A plans file with values it cannot take as they stand: every line is kept within its
// limits, the file goes aside, and "Importar..." reads it back into the plan.
TEST_F(LibraryTest, ADamagedPlansFileIsKeptAsFarAsItReadsAndImportsBack) {
  SaveThree();
  const QByteArray damaged = R"({"format": "brennic20-plans", "version": 1, "races": [
      {"race": 0, "tech": [1, 99, 1, 1],
       "stock": {"mc": "500", "supplies": 0, "duranium": 0, "tritanium": 0, "molybdenum": 0},
       "lines": [{"design": "Alfa", "quantity": -1}, {"design": "Beta", "quantity": 3}]}]})";
  QFile file(Q(store.File("plans.json")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(damaged);
  file.close();
  window->Plan1->trigger();
  TFBuildPlan* plan = BuildPlanWindow(window.get());
  ASSERT_NE(plan, nullptr);
  plan->ShowRace(0);
  EXPECT_EQ(plan->Plan().lines, std::vector<TPlanLine>({{"Alfa", 1}, {"Beta", 3}}));
  EXPECT_EQ(plan->Tech.at(1)->value(), kMostTech);
  EXPECT_EQ(plan->Stock.at(0)->value(), 500);
  ASSERT_EQ(dialogs.notices.size(), 1);
  const QStringList aside =
      QDir(Q(store.Path())).entryList({QStringLiteral("plans-*.json")}, QDir::Files);
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(dialogs.notices.front().contains(aside.front()));

  plan->Lines->selectRow(1);
  plan->RemoveButton->click();
  ASSERT_EQ(plan->Plan().lines.size(), 1U);
  dialogs.answers = {QDir(Q(store.Path())).filePath(aside.front())};
  plan->ImportButton->click();
  ASSERT_EQ(dialogs.requests.size(), 1U);
  EXPECT_EQ(dialogs.requests.front().initialDir, Q(store.Path()));
  EXPECT_EQ(plan->Plan().lines, std::vector<TPlanLine>({{"Alfa", 1}, {"Beta", 3}}));
  EXPECT_EQ(plan->Lines->rowCount(), 2);
  ASSERT_EQ(dialogs.informations.size(), 1);
  EXPECT_TRUE(dialogs.informations.front().startsWith(
      QStringLiteral("Importar planes | Razas cuyo plan cambia: 1. Líneas nuevas: 1.")))
      << dialogs.informations.front().toStdString();
  EXPECT_TRUE(dialogs.informations.front().contains(QStringLiteral("«tech 2» vale 99")));
}

// The window: Ctrl+B, its boxes by their names, a quantity and
// any box recomputing every total, a design chosen with "Añadir...", Delete, the copy, the
// CSV and the picture.
TEST_F(LibraryTest, ThePlanWindowRecomputesAsItsBoxesAndQuantitiesChange) {
  SaveThree();
  window->Plan1->trigger();  // the race of the active sheet: under openbox, LibraryScreenTest
  TFBuildPlan* plan = BuildPlanWindow(window.get());
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(window->Plan1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
  plan->ShowRace(0);
  QStringList names;
  for (const QSpinBox* box : plan->findChildren<QSpinBox*>()) names << box->accessibleName();
  EXPECT_EQ(names, QStringList({"Tec Casco", "Tec Motores", "Tec Cañones", "Tec Torpedos", "MC",
                                "Suministros", "Tritanium", "Duranium", "Molybdenum"}));

  dialogs.itemAnswers = {QStringLiteral("Beta"), QStringLiteral("Alfa")};
  plan->AddButton->click();
  plan->AddButton->click();
  EXPECT_EQ(dialogs.itemChoices.front(), QStringLiteral("Añadir al plan | Diseño: | Alfa, Beta"));
  ASSERT_EQ(plan->Lines->rowCount(), 2);
  const TPlanCost before = plan->Figures().total;
  plan->Lines->item(1, 1)->setData(Qt::EditRole, 3);  // three of Alfa
  EXPECT_EQ(plan->Plan().lines.at(1).quantity, 3);
  EXPECT_EQ(plan->Figures().total.mc, before.mc + 2 * plan->Figures().lines.at(1).unit.mc);
  plan->Lines->item(1, 1)->setData(Qt::EditRole, 5000);  // beyond the most: the most
  EXPECT_EQ(plan->Plan().lines.at(1).quantity, kMostQuantity);
  plan->Lines->item(1, 1)->setData(Qt::EditRole, 1);

  plan->Stock.at(0)->setValue(100);  // MC
  plan->Stock.at(1)->setValue(50);   // supplies
  EXPECT_EQ(plan->Figures().available.mc, 150);
  EXPECT_EQ(
      plan->Figures().missing.mc,
      std::max<std::int64_t>(0, plan->Figures().total.mc + plan->Figures().total.ordnanceMc - 150));
  plan->Tech.at(0)->setValue(10);
  EXPECT_EQ(PlanStore().Plan(0).base.tech.at(0), 10);
  EXPECT_EQ(plan->Figures().tech.at(0).mc, 0);

  QApplication::setActiveWindow(plan);
  ASSERT_TRUE(QTest::qWaitForWindowActive(plan));
  QTest::keyClick(plan->Lines, Qt::Key_C, Qt::ControlModifier);
  const QString race =
      QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(plan->Race())).menuCaption);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            TabText(PlanTable(plan->Plan(), plan->Figures(), race)));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Raza\t") + race));
  const QString csv = Q(store.File("plan.csv"));
  const QString png = Q(store.File("plan.png"));
  dialogs.saveAnswers = {csv, png};
  plan->CsvButton->click();
  plan->ImageButton->click();
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), CsvText(PlanTable(plan->Plan(), plan->Figures(), race)));
  EXPECT_FALSE(QImage(png).isNull());

  plan->Lines->setFocus();
  plan->Lines->selectRow(0);
  QTest::keyClick(plan->Lines, Qt::Key_Delete);
  EXPECT_EQ(plan->Plan().lines, std::vector<TPlanLine>({{QStringLiteral("Alfa"), 1}}));
  QTest::keyClick(plan->Lines, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(BuildPlanWindow(window.get()), nullptr);
}

// The plan's picture and CSV boxes, the real ones, open in the player's documents the first
// time and where the last file went after that, never in the program's directory; the
// picture holds both tables whole in a window too small to show them.
TEST_F(LibraryTest, ThePlansFileBoxesStartInTheDocumentsAndItsPictureHoldsTheWholeTables) {
  TTempDir home;
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.Path().c_str());
  qputenv("XDG_CONFIG_HOME", home.File(".config").c_str());
  const QString documents = Q(home.File("Documents"));
  ASSERT_TRUE(QDir().mkpath(documents));
  SaveThree();
  TFBuildPlan* plan = ShowBuildPlan(window.get(), 0);
  ASSERT_NE(plan, nullptr);
  plan->AddDesigns(0, {QStringLiteral("Alfa"), QStringLiteral("Beta")});
  plan->resize(320, 240);  // as small as its boxes let it be, once a window manager agrees
  ASSERT_TRUE(QTest::qWaitFor([plan] {
    return plan->Lines->viewport()->width() < plan->Lines->horizontalHeader()->length();
  }));
  const QSize small = plan->size();

  SetDialogs(nullptr);
  // Answers the next file box: where it opened, then the file chosen there.
  auto save = [](const QString& file, QString& openedIn) {
    return AnswerNextModal(
        [&openedIn, file](QDialog& dialog) {
          auto* files = qobject_cast<QFileDialog*>(&dialog);
          ASSERT_NE(files, nullptr);
          openedIn = files->directory().absolutePath();
          files->selectFile(file);
        },
        TModalReply::Accept);
  };
  const QString png = Q(store.File("plan.png")), csv = Q(store.File("plan.csv"));
  QString opened;
  {
    const auto answer = save(png, opened);
    plan->ImageButton->click();
  }
  EXPECT_EQ(opened.toStdString(), documents.toStdString());
  {
    const auto answer = save(csv, opened);
    plan->CsvButton->click();
  }
  EXPECT_EQ(opened.toStdString(), documents.toStdString());
  {
    const auto answer = save(Q(store.File("otra.png")), opened);
    plan->ImageButton->click();
  }
  EXPECT_EQ(opened.toStdString(), store.Path());
  SetDialogs(&dialogs);
  qputenv("HOME", oldHome);
  qputenv("XDG_CONFIG_HOME", oldConfig);
  if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");

  const QImage picture(png);
  ASSERT_FALSE(picture.isNull());
  EXPECT_GE(picture.width(), plan->Lines->horizontalHeader()->length());
  EXPECT_GE(picture.width(), plan->Totals->horizontalHeader()->length());
  EXPECT_GE(picture.height(),
            plan->Lines->verticalHeader()->length() + plan->Totals->verticalHeader()->length());
  EXPECT_EQ(plan->size(), small);  // the window as it was
  EXPECT_TRUE(QFile::exists(csv));
}

// Nueva Lista with a data set that lacks the plan's hulls, then with none: the line under
// the totals says how many lines they leave out and why; it goes once every line counts.
TEST_F(LibraryTest, ThePlanSaysWhichLinesItsTotalsLeaveOutAfterNuevaLista) {
  SaveThree();
  TFBuildPlan* plan = ShowBuildPlan(window.get(), 0);
  ASSERT_NE(plan, nullptr);
  plan->AddDesigns(0, {QStringLiteral("Alfa"), QStringLiteral("Beta")});
  EXPECT_TRUE(plan->LeftOut->isHidden());
  ASSERT_GT(plan->Figures().total.mc, 0);

  TTempDir other;
  WriteHullKinds(other);
  NewList(Q(other.Path()));
  ASSERT_TRUE(window->DataLoaded());
  EXPECT_EQ(plan->Figures().total.mc, 0);
  EXPECT_FALSE(plan->LeftOut->isHidden());
  EXPECT_EQ(plan->LeftOut->text(),
            QStringLiteral("Líneas que los totales no cuentan: 2 (con piezas que faltan en los "
                           "datos cargados: 2)."));

  TTempDir empty;
  NewList(Q(empty.Path()));
  ASSERT_FALSE(window->DataLoaded());
  EXPECT_EQ(plan->LeftOut->text(),
            QStringLiteral("Líneas que los totales no cuentan: 2 (sin datos cargados: 2)."));

  NewList(Q(program.Path()));
  ASSERT_TRUE(window->DataLoaded());
  EXPECT_TRUE(plan->LeftOut->isHidden());
  EXPECT_GT(plan->Figures().total.mc, 0);
}

TEST_F(LibraryTest, AFileTooLargeToBeDesignsIsRefusedWholeAndAddsNothing) {
  const QString file = Q(store.File("huge.txt"));
  QFile huge(file);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_TRUE(huge.resize(64 * 1024 * 1024 + 1));  // sparse: no time spent writing it
  huge.close();
  dialogs.answers = {file};
  window->Import1->trigger();
  ASSERT_EQ(dialogs.notices.size(), 1);
  EXPECT_TRUE(dialogs.notices.front().contains(QStringLiteral("demasiado grande")));
  EXPECT_TRUE(dialogs.reports.isEmpty());
  EXPECT_TRUE(DesignStore().Designs().empty());
}

// The three windows in another language: a fixture that leaves the source texts behind.
class LibraryLanguageTest : public LibraryTest {
 protected:
  void TearDown() override {
    ClearLanguage();
    Deliver();
    LibraryTest::TearDown();
  }
  static void Speak(TLanguage language) {
    // The toolkit's Spanish translation may be missing from a system; the program's English
    // one is built in.
    const bool found = ApplyLanguage(language);
    EXPECT_TRUE(found || language != TLanguage::English);
    Deliver();
  }
  // The windows are told of the language by posted events.
  static void Deliver() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }
  // Three designs and one whose beam the data set lacks.
  void SaveFour() {
    SaveThree();
    TDesign lost = Design(QStringLiteral("Lost"), 0, 1, 0);
    lost.beam = {QStringLiteral("Phantom Ray"), 50};
    DesignStore().Save(lost);
  }
  TFDesignCompare& CompareOf(TFDesignLibrary& library, const QStringList& names) {
    Select(library, names);
    library.Compare();
    EXPECT_NE(library.CompareWindow(), nullptr);
    return *library.CompareWindow();
  }
  TFBuildPlan& PlanOf(TFDesignLibrary& library, const QStringList& names) {
    Select(library, names);
    library.PlanButton->click();
    EXPECT_NE(BuildPlanWindow(window.get()), nullptr);
    return *BuildPlanWindow(window.get());
  }

  // Texts one a line, as a failure shows them.
  static std::string Lines(const QStringList& texts) {
    return texts.join(QLatin1Char('\n')).toStdString();
  }
  // The texts that read as Spanish, one a line.
  static std::string Spanish(const QStringList& texts) { return Lines(SpanishAmong(texts)); }
  static QStringList Headers(const QAbstractItemModel& model, Qt::Orientation orientation) {
    QStringList captions;
    const int count = orientation == Qt::Horizontal ? model.columnCount() : model.rowCount();
    for (int section = 0; section < count; ++section)
      captions << model.headerData(section, orientation).toString();
    return captions;
  }
};

// Opened in English, the library, a comparison and the plan show English captions, boxes
// and copies, and not one Spanish word.
TEST_F(LibraryLanguageTest, InEnglishTheLibraryComparisonAndPlanShowNoSpanishCaption) {
  SaveFour();
  Speak(TLanguage::English);
  TFDesignLibrary& library = Library();
  EXPECT_EQ(library.windowTitle(), QStringLiteral("Design Library"));
  EXPECT_EQ(
      Headers(*library.Sorting, Qt::Horizontal),
      QStringList({"Name", "Race", "Hull", "Engines", "Beams", "Launchers or Fighter Bays",
                   "Ordnance", "Fuel", "Cargo", "MC", "Ordnance MC", "MC with ordnance",
                   "Tritanium", "Duranium", "Molybdenum", "Mass", "Range W9", "Note", "Missing"}));
  QStringList buttons;
  QSet<QChar> keys;
  for (const QPushButton* button : library.findChildren<QPushButton*>()) {
    buttons << button->text();
    keys.insert(button->text().at(button->text().indexOf(QLatin1Char('&')) + 1).toLower());
  }
  EXPECT_EQ(buttons, QStringList({"&Open", "&Rename...", "&Note...", "D&uplicate...", "&Compare",
                                  "&Plan", "&Delete", "&Import...", "&Export..."}));
  EXPECT_EQ(keys.size(), 9);  // one access key each, none shared
  EXPECT_EQ(library.Sorting->index(3, kDesignColumns - 1).data().toString(),
            QStringLiteral("missing beam Phantom Ray"));
  Select(library, {QStringLiteral("Alfa")});
  library.Compare();
  EXPECT_EQ(dialogs.notices, QStringList({"Select 2 to 5 designs to compare them."}));
  dialogs.replies = {false};
  library.RemoveButton->click();
  EXPECT_EQ(dialogs.questions, QStringList({"Delete Designs | Delete the design \"Alfa\"?"}));

  TFDesignCompare& compare = CompareOf(library, {"Alfa", "Beta", "Gamma"});
  EXPECT_EQ(compare.windowTitle(), QStringLiteral("Compare Designs"));
  EXPECT_EQ(Headers(*compare.Table->model(), Qt::Vertical),
            QStringList({"Hull",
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
  compare.Copy();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
      QStringLiteral("\tAlfa\tBeta\tGamma\nHull\tTessaly Skiff\t")));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(
      QStringLiteral("\nOrdnance\t\t0 torpedoes\t\n")));

  TFBuildPlan& plan = PlanOf(library, {"Alfa", "Beta", "Lost"});
  EXPECT_EQ(plan.windowTitle(), QStringLiteral("Build Plan"));
  EXPECT_EQ(Headers(*plan.Lines->model(), Qt::Horizontal),
            QStringList({"Design", "Quantity", "MC", "Ordnance MC", "Tritanium", "Duranium",
                         "Molybdenum", "Mass", "Hull Tech Level", "Engines Tech Level",
                         "Beams Tech Level", "Torpedoes Tech Level", "Affordable", "Missing"}));
  EXPECT_EQ(Headers(*plan.Totals->model(), Qt::Vertical),
            QStringList({"Ships", "Hull Tech Level", "Engines Tech Level", "Beams Tech Level",
                         "Torpedoes Tech Level", "Total", "Available", "Missing"}));
  QStringList boxes;
  for (const QSpinBox* box : plan.findChildren<QSpinBox*>()) boxes << box->accessibleName();
  EXPECT_EQ(boxes, QStringList({"Hull Tech Level", "Engines Tech Level", "Beams Tech Level",
                                "Torpedoes Tech Level", "MC", "Supplies", "Tritanium", "Duranium",
                                "Molybdenum"}));
  EXPECT_EQ(plan.Lines->item(2, 13)->text(), QStringLiteral("missing beam Phantom Ray"));
  plan.Copy();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
      QStringLiteral("Race\tFederation\t\t\t\t\t\t\nHull Tech Level\t1\t")));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral(
      "\nSupplies\t0\t\t\t\t\t\t\nTritanium\t0\t\t\t\t\t\t\nDuranium\t0\t\t\t\t\t\t\n"
      "Molybdenum\t0\t\t\t\t\t\t\n"
      "Design\tQuantity\tMC\tOrdnance MC\tTritanium\tDuranium\tMolybdenum\tMass\n")));

  for (const QWidget* shown : std::initializer_list<const QWidget*>{&library, &compare, &plan}) {
    SCOPED_TRACE(shown->objectName().toStdString());
    EXPECT_EQ(Spanish(ShownTexts(*shown)), "");
  }
}

// A language chosen while the three windows are open takes effect in them at once, their
// rows and selections kept; back in Spanish they show exactly the texts they had.
TEST_F(LibraryLanguageTest, SwitchingLanguageRetranslatesTheOpenWindowsKeepingTheirState) {
  Speak(TLanguage::Spanish);  // as the program starts: Spanish with its plural forms
  SaveFour();
  TFDesignLibrary& library = Library();
  TFDesignCompare& compare = CompareOf(library, {"Alfa", "Beta"});
  compare.Table->setCurrentCell(2, 1);
  TFBuildPlan& plan = PlanOf(library, {"Alfa", "Beta", "Lost"});
  plan.Lines->selectRow(1);
  Select(library, {"Beta", "Lost"});
  const std::initializer_list<const QWidget*> windows = {&library, &compare, &plan};
  std::vector<std::string> spanish;
  for (const QWidget* shown : windows) spanish.push_back(Lines(ShownTexts(*shown)));
  auto expectKept = [&] {
    EXPECT_EQ(Names(library), QStringList({"Alfa", "Beta", "Gamma", "Lost"}));
    EXPECT_EQ(library.SelectedNames(), QStringList({"Beta", "Lost"}));
    EXPECT_EQ(library.Table->currentIndex().row(), 3);
    EXPECT_EQ(compare.Table->currentRow(), 2);
    EXPECT_EQ(compare.Table->currentColumn(), 1);
    EXPECT_EQ(compare.Table->selectedItems().size(), 1);
    EXPECT_EQ(plan.Lines->currentRow(), 1);
    EXPECT_EQ(plan.Lines->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(plan.Plan().lines, std::vector<TPlanLine>({{"Alfa", 1}, {"Beta", 1}, {"Lost", 1}}));
  };
  expectKept();

  Speak(TLanguage::English);
  EXPECT_EQ(library.windowTitle(), QStringLiteral("Design Library"));
  EXPECT_EQ(library.OpenButton->text(), QStringLiteral("&Open"));
  EXPECT_EQ(library.Table->actions().front()->text(), QStringLiteral("&Open"));
  EXPECT_EQ(library.Sorting->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
  EXPECT_EQ(library.Raza->itemText(0), QStringLiteral("All races"));
  // The words that depend on the row: why the design cannot be shown.
  EXPECT_EQ(library.Sorting->index(3, kDesignColumns - 1).data().toString(),
            QStringLiteral("missing beam Phantom Ray"));
  EXPECT_EQ(compare.windowTitle(), QStringLiteral("Compare Designs"));
  EXPECT_EQ(compare.Table->verticalHeaderItem(0)->text(), QStringLiteral("Hull"));
  EXPECT_EQ(plan.windowTitle(), QStringLiteral("Build Plan"));
  EXPECT_EQ(plan.AddButton->text(), QStringLiteral("&Add..."));
  EXPECT_EQ(plan.Totals->verticalHeaderItem(6)->text(), QStringLiteral("Available"));
  EXPECT_EQ(plan.Lines->item(2, 13)->text(), QStringLiteral("missing beam Phantom Ray"));
  for (const QWidget* shown : windows) {
    SCOPED_TRACE(shown->objectName().toStdString());
    EXPECT_EQ(Spanish(ShownTexts(*shown)), "");
  }
  expectKept();

  Speak(TLanguage::Spanish);
  auto texts = spanish.begin();
  for (const QWidget* shown : windows) {
    SCOPED_TRACE(shown->objectName().toStdString());
    EXPECT_EQ(Lines(ShownTexts(*shown)), *texts++);
  }
  expectKept();
}

}  // namespace
