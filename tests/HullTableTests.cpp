// The hull table of a race: its rows and captions, sorting, choosing a hull for the
// sheet, its place beside the sheet, and the data set coming and going.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "FakeDialogs.h"
#include "SheetFixture.h"
#include "catalogues/UCatalogues.h"
#include "catalogues/UFieldCodes.h"
#include "designs/UPlanStore.h"
#include "sheet/Generica.h"
#include "sheet/UFeds.h"
#include "sheet/UHullTable.h"
#include "sheet/URaceTable.h"
#include "sheet/URaceWindows.h"
#include "shell/UBrennic20.h"
#include "shell/UDataSet.h"

namespace {

// Hull fields in file order after the name: picture, unused, tri, dur, mol, fuel, crew,
// engines, mass, tech, cargo, bays, launchers, beams, cost. Costs 80, 1000 and 120 sort
// differently as text and as numbers.
TBytes TableHulls() {
  return Concat({
      BeamShipHull(),
      TorpedoShipHull(1000),
      CarrierHull("Hive Mother", 120),
      HullRecord("Outsider", {4, 0, 1, 2, 3, 4, 5, 1, 7, 2, 9, 0, 0, 0, 13}),
  });
}

// Slots of race 0 name hulls 3, 1, 2 in that order; race 1 has hull 4.
const std::vector<std::vector<int>> kSlots = {{3, 1, 2}, {4}};

QStringList Column(const QAbstractItemModel& model, int column) {
  QStringList cells;
  for (int row = 0; row < model.rowCount(); ++row) {
    cells << model.data(model.index(row, column)).toString();
  }
  return cells;
}

class HullTableTest : public TSheetFixture {
 protected:
  void WriteData(const TTempDir& data) const override {
    WriteSmallDataSet(data);
    data.Write("HULLSPEC.DAT", TableHulls());
    data.Write("TRUEHULL.DAT", TrueHull(kSlots));
  }
  void SetUp() override {
    TSheetFixture::SetUp();
    Open();
    sheet->setWindowTitle(QString::fromLatin1(kRaceTable[0].windowCaption));
    sheet->show();
  }
  void TearDown() override {
    UsePlanStore(QString());  // a test's plans left behind
    TSheetFixture::TearDown();
  }
  QString ShipName() const { return sheet->LShipName->text().trimmed(); }
};

// Compact headers; each header's tooltip and accessible name say what its column is: the
// bare hull's figures are marked "casco" where the sheet shows the fitted ship's totals or
// the amounts carried under the same caption.
TEST_F(HullTableTest, OneRowPerHullOfTheRaceInSlotOrderUnderHeadersThatSayWhatTheyAre) {
  THullTableWindow* table = ShowHullTable(sheet.get());
  EXPECT_EQ(table->windowTitle(), "Cascos - Solar Federation");
  EXPECT_TRUE(table->isVisible());
  EXPECT_FALSE(table->Notice->isVisibleTo(table));
  const QAbstractItemModel& model = *table->Table->model();
  QStringList headers, captions;
  for (int column = 0; column < model.columnCount(); ++column) {
    headers << model.headerData(column, Qt::Horizontal).toString();
    captions << model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
              captions.last());
  }
  EXPECT_EQ(headers, QStringList({"Casco", "Tec", "MC", "Du casco", "Tri casco", "Mo casco", "Masa",
                                  "Fuel", "Carga", "Dot.", "Mot.", "Cañ.", "Laun.", "Bays"}));
  EXPECT_EQ(captions,
            QStringList({"Casco", "Tec Level", "MC casco", "Duranium casco", "Tritanium casco",
                         "Molybdenium casco", "Masa", "Fuel casco", "Carga casco", "Dotación",
                         "Motores", "Cañones", "Launchers", "Fighter Bays"}));
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(Column(model, 0), QStringList({"Hive Mother", "Lancet", "Warden"}));
  const QStringList rows[] = {
      {"Hive Mother", "5", "120", "22", "12", "32", "300", "400", "120", "200", "4", "0", "0", "6"},
      {"Lancet", "1", "80", "20", "10", "30", "100", "200", "60", "50", "2", "4", "0", "0"},
      {"Warden", "3", "1000", "21", "11", "31", "150", "300", "100", "90", "3", "2", "3", "0"},
  };
  for (int row = 0; row < 3; ++row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
      cells << model.data(model.index(row, column)).toString();
    }
    EXPECT_EQ(cells, rows[row]);
  }
  // The row of the sheet's hull is the current one.
  EXPECT_EQ(table->Table->currentIndex().row(), 0);
  // A screen reader finds the table by name, its column headers and its rows.
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table->Table);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->text(QAccessible::Name), table->windowTitle());
  QAccessibleTableInterface* cells = view->tableInterface();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->rowCount(), 3);
  EXPECT_EQ(cells->columnCount(), kHullColumnCount);
  EXPECT_EQ(cells->cellAt(1, 2)->text(QAccessible::Name), "80");
  QStringList spoken;
  for (int child = 0; child < view->childCount(); ++child) {
    QAccessibleInterface* cell = view->child(child);
    if (cell->role() == QAccessible::ColumnHeader) spoken << cell->text(QAccessible::Name);
  }
  EXPECT_EQ(spoken, captions);
}

TEST_F(HullTableTest, HeaderClicksSortNumbersAsNumbers) {
  THullTableWindow* table = ShowHullTable(sheet.get());
  QHeaderView* header = table->Table->horizontalHeader();
  auto click = [header](int column) {
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
  };
  const QAbstractItemModel& view = *table->Table->model();
  const struct {
    int column;
    QStringList costs;
  } clicks[] = {
      {2, {"80", "120", "1000"}},   // MC, ascending
      {2, {"1000", "120", "80"}},   // again: descending
      {0, {"120", "80", "1000"}},   // Casco: by name
      {13, {"80", "1000", "120"}},  // Fighter Bays: 0, 0, 6, ties in slot order
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.column);
    click(c.column);
    EXPECT_EQ(Column(view, 2), c.costs);
  }
}

TEST_F(HullTableTest, ChoosingARowMakesItTheSheetsHullAsAStepWould) {
  THullTableWindow* table = ShowHullTable(sheet.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(table));
  table->Table->sortByColumn(2, Qt::DescendingOrder);  // Warden, Hive Mother, Lancet

  // What a step forward from the first hull shows.
  sheet->SpeedButton1->click();
  const QString steppedTotal = sheet->LTotalMega->text();
  const QString steppedBeams = sheet->EBeams->text();
  sheet->SpeedButton2->click();
  ASSERT_EQ(ShipName(), "Hive Mother");

  sheet->SpinEFuel->setValue(50);
  const QTableView& view = *table->Table;
  const QRect lancet = view.visualRect(view.model()->index(2, 0));
  // A double click as the window system delivers it: a click, then a press that doubles it.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, lancet.center());
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, lancet.center());
  EXPECT_EQ(ShipName(), "Lancet");
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), 1);
  EXPECT_EQ(sheet->LTotalMega->text(), steppedTotal);
  EXPECT_EQ(sheet->EBeams->text(), steppedBeams);
  EXPECT_EQ(sheet->SpinEFuel->value(), 0);  // a new hull's loadout
  EXPECT_EQ(sheet->SpinLevHul->value(), 1);

  // Enter on the current row: Warden, a torpedo ship, with its rows shown.
  table->Table->setFocus();
  table->Table->setCurrentIndex(view.model()->index(0, 0));
  QTest::keyClick(table->Table, Qt::Key_Return);
  EXPECT_EQ(ShipName(), "Warden");
  EXPECT_EQ(sheet->Label7->text(), "Launchers");
  EXPECT_TRUE(sheet->ETorps->isVisibleTo(sheet.get()));
  EXPECT_EQ(sheet->SpinLevHul->value(), 3);
}

// Whatever changes the sheet's hull, the table selects and shows that hull's row, in any
// sort order.
TEST_F(HullTableTest, TheSelectedRowFollowsTheSheetsHull) {
  THullTableWindow* table = ShowHullTable(sheet.get());
  table->Table->sortByColumn(2, Qt::DescendingOrder);  // Warden, Hive Mother, Lancet
  const QAbstractItemModel& view = *table->Table->model();
  auto selected = [&] {
    const QModelIndexList rows = table->Table->selectionModel()->selectedRows();
    return rows.size() == 1 ? view.data(rows.first()).toString() : QStringLiteral("<none>");
  };
  const struct {
    const char* what;
    std::function<void()> change;
    const char* hull;
  } steps[] = {
      {"next", [this] { sheet->SpeedButton1->click(); }, "Lancet"},
      {"next", [this] { sheet->SpeedButton1->click(); }, "Warden"},
      {"previous", [this] { sheet->SpeedButton2->click(); }, "Lancet"},
      {"tech level up", [this] { sheet->SpinLevHul->stepUp(); }, "Warden"},
      {"tech level 5", [this] { sheet->SpinLevHul->setValue(5); }, "Hive Mother"},
      {"chosen", [this] { sheet->ChooseHull(2); }, "Warden"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    ASSERT_EQ(ShipName(), step.hull);
    EXPECT_EQ(selected(), step.hull);
    EXPECT_EQ(view.data(table->Table->currentIndex().siblingAtColumn(0)).toString(), step.hull);
  }
}

TEST_F(HullTableTest, AnEntryOfAnotherRaceIsNotChosen) {
  sheet->ChooseHull(3);  // the other race's hull
  sheet->ChooseHull(-1);
  sheet->ChooseHull(99);
  EXPECT_EQ(ShipName(), "Hive Mother");
  sheet->ChooseHull(2);
  EXPECT_EQ(ShipName(), "Warden");
  sheet->SpinEFuel->setValue(7);
  sheet->ChooseHull(2);  // the hull it shows: still a new hull, its loadout afresh
  EXPECT_EQ(ShipName(), "Warden");
  EXPECT_EQ(sheet->SpinEFuel->value(), 0);
}

TEST_F(HullTableTest, CtrlTOpensOneTableOffTheSheetKeptOnTop) {
  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  QTest::keyClick(sheet.get(), Qt::Key_T, Qt::ControlModifier);
  THullTableWindow* table = HullTableOf(sheet.get());
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  EXPECT_TRUE(table->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(table->isWindow());
  const QRect screen = sheet->screen()->availableGeometry();
  EXPECT_EQ(table->frameGeometry(),
            PlaceHullTable(sheet->frameGeometry(), table->frameGeometry().size(), screen));
  EXPECT_FALSE(table->frameGeometry().intersects(sheet->frameGeometry()));
  table->close();
  sheet->findChild<QAction*>("TablaCascos")->trigger();
  EXPECT_EQ(sheet->findChildren<THullTableWindow*>().size(), 1);
  EXPECT_TRUE(table->isVisible());
}

// Home and End go to the first and the last row, the sheet's commands act on the sheet
// from its table, and Escape closes the table.
TEST_F(HullTableTest, KeysInTheTableAndTheSheetsCommandsFromIt) {
  TFakeDialogs dialogs;
  THullTableWindow* table = ShowHullTable(sheet.get());
  QApplication::setActiveWindow(table);
  ASSERT_TRUE(QTest::qWaitForWindowActive(table));
  table->Table->setFocus();
  QTest::keyClick(table->Table, Qt::Key_End);
  EXPECT_EQ(table->Table->currentIndex().row(), 2);
  QTest::keyClick(table->Table, Qt::Key_Home);
  EXPECT_EQ(table->Table->currentIndex().row(), 0);

  QGuiApplication::clipboard()->clear();
  QTest::keyClick(table->Table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
      QStringLiteral("The Solar Federation: %1\n").arg(ShipName())))
      << QGuiApplication::clipboard()->text().toStdString();
  QTest::keyClick(table->Table, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs.asked.size(), 1);  // the name of the design, cancelled
  EXPECT_TRUE(dialogs.asked.front().contains(ShipName())) << dialogs.asked.front().toStdString();

  QTest::keyClick(table->Table, Qt::Key_Escape);
  EXPECT_FALSE(table->isVisible());
}

// Hulls above the hull tech of the race's starbase are greyed, say why, and can still be
// chosen; a change of the starbase's hull tech shows at once. Before the player has set
// the starbase, none is greyed.
TEST_F(HullTableTest, HullsAboveTheStarbasesHullTechAreGreyedAndCanStillBeChosen) {
  TTempDir plans;
  UsePlanStore(QString::fromStdString(plans.File("plans.json")));
  THullTableWindow* table = ShowHullTable(sheet.get());
  for (int row = 0; row < table->Model->rowCount(); ++row) {
    EXPECT_FALSE(table->Model->index(row, 0).data(Qt::ForegroundRole).isValid()) << row;
  }
  TPlan plan;
  plan.base.tech.at(static_cast<std::size_t>(TTechArea::Hull)) = 2;
  PlanStore().SetPlan(0, plan);
  EXPECT_EQ(kHullColumns.at(kTechColumn).code, kTechLevel);
  const QColor greyed = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
  QStringList above;
  for (int row = 0; row < table->Model->rowCount(); ++row) {
    const QModelIndex name = table->Model->index(row, 0);
    const bool grey = name.data(Qt::ForegroundRole).value<QColor>() == greyed;
    EXPECT_EQ(grey, table->Model->index(row, 1).data().toInt() > 2) << row;
    if (grey) {
      above << name.data().toString();
      EXPECT_EQ(name.data(Qt::ToolTipRole).toString(),
                QStringLiteral("Por encima de la tecnología de cascos de la base (2)"));
    }
  }
  EXPECT_EQ(above, QStringList({"Hive Mother", "Warden"}));  // tech 5 and 3; Lancet 1
  const int warden = static_cast<int>(
      table->Model->match(table->Model->index(0, 0), Qt::DisplayRole, "Warden").front().row());
  table->ChooseRow(table->Sorting->mapFromSource(table->Model->index(warden, 0)).row());
  EXPECT_EQ(ShipName(), QStringLiteral("Warden"));
  plan.base.tech.at(static_cast<std::size_t>(TTechArea::Hull)) = 10;
  PlanStore().SetPlan(0, plan);
  EXPECT_FALSE(table->Model->index(warden, 0).data(Qt::ForegroundRole).isValid());
}

TEST_F(HullTableTest, WithoutADataSetTheTableIsEmptyAndSaysSo) {
  THullTableWindow* table = ShowHullTable(sheet.get());
  ASSERT_EQ(table->Table->model()->rowCount(), 3);
  ReleaseDataSet();
  table->Refresh();
  EXPECT_EQ(table->Table->model()->rowCount(), 0);
  EXPECT_TRUE(table->Notice->isVisibleTo(table));
  EXPECT_EQ(table->Notice->text(), NoDataText());
  EXPECT_EQ(table->Table->accessibleDescription(), NoDataText());
  table->ChooseRow(0);  // nothing to choose, nothing read
  EXPECT_TRUE(HullRows(0).empty());
}

// Sheet frames as the race windows stand (588x408 from their design places).
TEST(HullTablePlace, WhereItCoversNoneOfTheSheet) {
  const QSize size(600, 408);
  const struct {
    const char* what;
    QRect screen, sheet, place;
  } cases[] = {
      {"at its right", {0, 0, 1280, 800}, {1, 43, 588, 408}, {589, 43, 600, 408}},
      {"at its left", {0, 0, 1280, 800}, {650, 43, 588, 408}, {50, 43, 600, 408}},
      {"kept on the screen", {0, 0, 1280, 800}, {1, 600, 588, 200}, {589, 392, 600, 408}},
      {"below, no room beside", {0, 0, 1024, 768}, {1, 43, 588, 408}, {1, 451, 600, 317}},
      {"below, moved left to fit", {0, 0, 1024, 768}, {500, 43, 400, 408}, {424, 451, 600, 317}},
      {"above", {0, 0, 1024, 768}, {203, 339, 588, 408}, {203, 0, 600, 339}},
      {"narrowed at the wider side", {0, 0, 1024, 768}, {100, 100, 588, 600}, {688, 100, 336, 408}},
      {"a screen narrower than the table", {0, 0, 500, 900}, {0, 0, 500, 300}, {0, 300, 500, 408}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceHullTable(c.sheet, size, c.screen), c.place) << c.what;
    if (c.place.intersects(c.sheet)) ADD_FAILURE() << c.what << ": over the sheet";
  }
}

// Nueva Lista through the main window: the open table follows the data set.
TEST(HullTableNuevaLista, RefreshesAndEmptiesWithTheDataSet) {
  TTempDir program;
  TTempDir other;
  TTempDir empty;
  WriteSmallDataSet(program);
  WriteSmallDataSet(other);
  other.Write("HULLSPEC.DAT", TableHulls());
  other.Write("TRUEHULL.DAT", TrueHull(kSlots));
  TFakeDialogs dialogs;
  {
    TFBrennic20 w(QString::fromStdString(program.Path()));
    w.RaceItems[0]->trigger();
    THullTableWindow* table = ShowHullTable(w.RaceWindow(0));
    const QAbstractItemModel& model = *table->Table->model();
    EXPECT_EQ(Column(model, 0), QStringList({"Hull 1", "Hull 2", "Hull 3"}));

    dialogs.answers.push_back(QString::fromStdString(other.File("HULLSPEC.DAT")));
    w.NewList1->trigger();
    ASSERT_TRUE(w.DataLoaded());
    EXPECT_EQ(Column(model, 0), QStringList({"Hive Mother", "Lancet", "Warden"}));
    EXPECT_FALSE(table->Notice->isVisibleTo(table));

    dialogs.answers.push_back(QString::fromStdString(empty.File("HULLSPEC.DAT")));
    w.NewList1->trigger();
    ASSERT_FALSE(w.DataLoaded());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(table->Notice->isVisibleTo(table));
  }
}

// A real screen under a window manager (openbox on Xvfb, one run per screen size): every
// race's table shows all its columns without scrolling on a screen of 1280x800 or more,
// and never covers its sheet. Names and figures as wide as the game's.
class HullTableScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      GTEST_SKIP() << "needs an X server with a window manager";
    }
    WriteSmallDataSet(program);
    std::vector<TBytes> hulls;
    const char* const names[] = {"Heavy Neutronic Refinery", "Transwarp Gravity Anchor",
                                 "Deep Space Scout", "Ore Sifter"};
    for (int n = 1; n <= 8; ++n) {
      hulls.push_back(HullRecord(names[n % 4], {n, 0, 1234, 1234, 1234, 1250, 1681, 10, 1250, n,
                                                1250, n % 2 * 10, 10, 10, 1000}));
    }
    program.Write("HULLSPEC.DAT", Concat(hulls));
    program.Write("TRUEHULL.DAT", TrueHull(std::vector<std::vector<int>>(
                                      kRaceCount, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})));
    window = std::make_unique<TFBrennic20>(QString::fromStdString(program.Path()));
  }
  void TearDown() override { window.reset(); }

  // Waits until the window manager has framed the window.
  static bool Framed(QWidget* widget) {
    return QTest::qWaitForWindowExposed(widget) &&
           QTest::qWaitFor([widget] { return widget->frameGeometry() != widget->geometry(); });
  }

  TTempDir program;
  TFakeDialogs dialogs;
  std::unique_ptr<TFBrennic20> window;
};

TEST_F(HullTableScreenTest, EveryRacesTableShowsAllColumnsAndCoversNoneOfItsSheet) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const bool roomy = screen.width() >= 1280 && screen.height() >= 800;
  for (int race = 0; race < kRaceCount; ++race) {
    SCOPED_TRACE(kRaceTable[race].windowCaption);
    window->RaceItems[race]->trigger();
    TFFichaBase* sheet = window->RaceWindow(race);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(Framed(sheet));
    THullTableWindow* table = ShowHullTable(sheet);
    ASSERT_TRUE(Framed(table));
    // The placement holds once the window manager has placed the frame, which on a busy
    // machine may come after the frame is drawn; each half is judged below.
    static_cast<void>(QTest::qWaitFor([&] {
      return !table->frameGeometry().intersects(sheet->frameGeometry()) &&
             screen.contains(table->frameGeometry());
    }));
    EXPECT_FALSE(table->frameGeometry().intersects(sheet->frameGeometry()))
        << "table " << table->frameGeometry().x() << "," << table->frameGeometry().y() << " "
        << table->frameGeometry().width() << "x" << table->frameGeometry().height() << ", sheet "
        << sheet->frameGeometry().x() << "," << sheet->frameGeometry().y() << " "
        << sheet->frameGeometry().width() << "x" << sheet->frameGeometry().height();
    EXPECT_TRUE(screen.contains(table->frameGeometry()));
    const QTableView& view = *table->Table;
    if (roomy) {
      EXPECT_LE(view.horizontalHeader()->length(), view.viewport()->width())
          << "columns need " << view.horizontalHeader()->length();
    }
    sheet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
