// The range and weapons window of a sheet: what it shows of the sheet's fit and how it
// follows it, its copy, its keys and its life with the sheet (offscreen); and on a real
// 1024x768 screen under a window manager, opened by Ctrl+R beside the sheet and read after
// fuel typed on the sheet.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <memory>

#include "FakeDialogs.h"
#include "SheetFixture.h"
#include "info/URangeWindow.h"
#include "sheet/USheetRange.h"
#include "shell/UBrennic20.h"
#include "shell/UDataSet.h"
#include "shell/ULanguage.h"

namespace {

// Nine engines of nominal use: at warp w a ship of 100,000 kt burns 100 x w x w kt a turn.
TBytes NominalEngines() {
  TBytes engines;
  for (int n = 1; n <= 9; ++n) {
    TBytes record = Record("Engine " + std::to_string(n), 20, {10 * n, n, n + 1, n + 2, n}, 30);
    for (int warp = 1; warp <= 9; ++warp) AppendInt32(record, 100 * warp * warp);
    engines.insert(engines.end(), record.begin(), record.end());
  }
  return engines;
}

// The hulls of every kind for race 0, and the same for race 6, whose full name is another in
// English.
void WriteRangeData(const TTempDir& data) {
  WriteHullKinds(data);
  data.Write("ENGSPEC.DAT", NominalEngines());
  const std::vector<int> kinds = {1, 2, 3, 4, 5};
  data.Write("TRUEHULL.DAT", TrueHull({kinds, {}, {}, {}, {}, {}, kinds}));
}

QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item == nullptr ? QString() : item->text();
}

QStringList Row(const QTableWidget* table, int row) {
  QStringList cells;
  for (int column = 0; column < table->columnCount(); ++column) cells << Cell(table, row, column);
  return cells;
}

QStringList Headers(const QTableWidget* table, Qt::Orientation orientation) {
  QStringList headers;
  const int count = orientation == Qt::Horizontal ? table->columnCount() : table->rowCount();
  for (int at = 0; at < count; ++at) {
    headers << table->model()->headerData(at, orientation).toString();
  }
  return headers;
}

const QStringList kRangeHeader = {"Warp",
                                  "Años luz por turno",
                                  "Consumo relativo",
                                  "Fuel por turno",
                                  "Turnos (fuel cargado)",
                                  "Años luz (fuel cargado)",
                                  "Turnos (depósito lleno)",
                                  "Años luz (depósito lleno)"};

// The Lancet, the beam ship: hull 100 kt, four beams of 5 kt (kill 10, explosive 20 each),
// a 200 kt tank, with the first engine. Worked out by hand at warp 9 (8100): with no fuel,
// 8100 x 12 / 10000 = 9 kt a turn at 120 kt; a full tank, 320 kt: 25, 23, 21, 20, 18, 17, 15,
// 14, 12, 12, 11, 10 kt, and the 2 kt left do not cover 9: 12 turns, 972 LY. With 50 kt
// loaded (170 kt): 13, 12, 11, 10 kt, then 9 > 4: 4 turns, 324 LY.
class RangeWindowTest : public TSheetFixture {
 protected:
  void WriteData(const TTempDir& data) const override { WriteRangeData(data); }
};

TEST_F(RangeWindowTest, ItShowsTheSheetsFitAndFollowsEveryChange) {
  TFFichaBase& ficha = Open();
  ficha.findChild<QAction*>("AlcanceArmas")->trigger();
  TRangeWindow* window = RangeWindowOf(&ficha);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Alcance y armas: Lancet");
  EXPECT_EQ(window->Range->accessibleName(), "Alcance");
  EXPECT_EQ(window->Weapons->accessibleName(), "Armas");
  EXPECT_EQ(Headers(window->Range, Qt::Horizontal), kRangeHeader);
  ASSERT_EQ(window->Range->rowCount(), 9);
  EXPECT_EQ(Row(window->Range, 8), QStringList({"9", "81", "100", "9", "0", "0", "12", "972"}));
  EXPECT_EQ(Row(window->Range, 0),
            QStringList({"1", "1", "100", "0", "0", "0", "sin límite", "sin límite"}));
  EXPECT_EQ(Headers(window->Weapons, Qt::Horizontal),
            QStringList({"Cantidad", "Muerte", "Daño", "Munición"}));
  EXPECT_EQ(Headers(window->Weapons, Qt::Vertical), QStringList({"Rayos"}));
  EXPECT_EQ(Row(window->Weapons, 0), QStringList({"4", "40", "80", ""}));

  ficha.SpinEFuel->setValue(50);
  EXPECT_EQ(Row(window->Range, 8), QStringList({"9", "81", "100", "13", "4", "324", "12", "972"}));
  ficha.EBeams->setText("1");
  EXPECT_EQ(Row(window->Weapons, 0), QStringList({"1", "10", "20", ""}));

  // Another hull: the carrier (6 bays, a 400 kt tank), then the torpedo ship with the
  // torpedoes loaded: 3 launchers of the first torpedo system (kill 10, explosive 20).
  GoTo(THullKind::Carrier);
  EXPECT_EQ(window->windowTitle(), "Alcance y armas: Hive Mother");
  EXPECT_EQ(Headers(window->Weapons, Qt::Vertical), QStringList({"Cazas"}));
  ficha.SpinFighTorps->setValue(8);
  EXPECT_EQ(Row(window->Weapons, 0), QStringList({"6", "", "", "8"}));
  GoTo(THullKind::TorpedoShip);
  ficha.SpinFighTorps->setValue(7);
  EXPECT_EQ(Headers(window->Weapons, Qt::Vertical), QStringList({"Rayos", "Torpedos"}));
  EXPECT_EQ(Row(window->Weapons, 1), QStringList({"3", "30", "60", "7 (2 salvas)"}));
}

TEST_F(RangeWindowTest, CtrlCCopiesBothTablesUnderTheRaceAndHull) {
  TFFichaBase& ficha = Open();
  ficha.SpinEFuel->setValue(50);
  TRangeWindow* window = ShowRangeWindow(&ficha);
  window->Copy();
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 1 + 10 + 1 + 2 + 1);  // the last line ends the text
  // The first line of the sheet's own copy.
  ficha.findChild<QAction*>("CopySheet")->trigger();
  EXPECT_EQ(lines[0], QGuiApplication::clipboard()->text().section('\n', 0, 0));
  EXPECT_EQ(lines[1], kRangeHeader.join('\t'));
  EXPECT_EQ(lines[10], "9\t81\t100\t13\t4\t324\t12\t972");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "\tCantidad\tMuerte\tDaño\tMunición");
  EXPECT_EQ(lines[13], "Rayos\t4\t40\t80\t");
  EXPECT_EQ(lines[14], "");
}

TEST_F(RangeWindowTest, EscapeClosesItAndItClosesWithItsSheet) {
  TFFichaBase& ficha = Open();
  ficha.show();
  QPointer<TRangeWindow> window = ShowRangeWindow(&ficha);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // Hidden, it still follows: shown again, it has the fit of now.
  ficha.SpinEFuel->setValue(50);
  EXPECT_EQ(ShowRangeWindow(&ficha), window);
  EXPECT_EQ(Cell(window->Range, 8, 3), "13");
  ficha.close();
  EXPECT_FALSE(window->isVisible());
  static_cast<void>(sheet.release());  // a sheet is deleted once closed
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(RangeWindowTest, WithoutADataSetItShowsNoFigures) {
  TFFichaBase& ficha = Open();
  TRangeWindow* window = ShowRangeWindow(&ficha);
  ASSERT_EQ(window->Range->rowCount(), 9);
  ReleaseDataSet();
  ficha.ShowNoDataSet();
  EXPECT_EQ(window->Range->rowCount(), 0);
  EXPECT_EQ(window->Weapons->rowCount(), 0);
  EXPECT_EQ(window->windowTitle(), "Alcance y armas");
}

// Another language: the copy's first line names the race as the sheet's copy names it now.
TEST_F(RangeWindowTest, TheCopyNamesTheRaceInTheLanguageSpokenNow) {
  TFFichaBase& ficha = Open(6);
  TRangeWindow* window = ShowRangeWindow(&ficha);
  auto firstLine = [] { return QGuiApplication::clipboard()->text().section('\n', 0, 0); };
  window->Copy();
  const QString spanish = firstLine();
  ASSERT_TRUE(ApplyLanguage(TLanguage::English));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  window->Copy();
  const QString english = firstLine();
  ficha.findChild<QAction*>("CopySheet")->trigger();
  const QString sheetLine = firstLine();
  ClearLanguage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(spanish, QString::fromUtf8("La Confederación Cristalina: Lancet"));
  EXPECT_EQ(english, sheetLine);
  EXPECT_NE(english, spanish);
}

// Opened in English, then turned Spanish, whose captions are wider: the open window grows
// to show both tables whole again.
TEST_F(RangeWindowTest, AChangeOfLanguageShowsTheTablesWholeAgain) {
  ASSERT_TRUE(ApplyLanguage(TLanguage::English));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  TFFichaBase& ficha = Open(6);
  TRangeWindow* window = ShowRangeWindow(&ficha);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QSize english = window->size();
  ClearLanguage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  const QSize whole = window->WholeSize();
  EXPECT_GT(whole.width(), english.width());
  // As far as the screen allows (the offscreen one is 800 pixels wide): whole, or its frame
  // as wide or as high as the screen.
  const QRect screen = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(window->width() >= whole.width() || frame.width() == screen.width())
      << window->width() << " " << frame.width();
  EXPECT_TRUE(window->height() >= whole.height() || frame.height() == screen.height())
      << window->height() << " " << frame.height();
  EXPECT_TRUE(screen.contains(window->frameGeometry()));
}

// On a real screen of 1024x768 under a window manager (openbox on Xvfb).
bool UnderWindowManager() {
  if (QGuiApplication::platformName() != "xcb") return false;
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  return xprop.waitForFinished(10000) && xprop.readAllStandardOutput().contains("window id");
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

class RangeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderWindowManager()) GTEST_SKIP() << "needs an X server with a window manager";
    WriteRangeData(program);
    window = std::make_unique<TFBrennic20>(QString::fromStdString(program.Path()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void TearDown() override { window.reset(); }
  static bool Framed(QWidget* widget) {
    return QTest::qWaitForWindowExposed(widget) &&
           QTest::qWaitFor([widget] { return widget->frameGeometry() != widget->geometry(); });
  }

  TTempDir program;
  TFakeDialogs dialogs;
  std::unique_ptr<TFBrennic20> window;
};

TEST_F(RangeScreenTest, CtrlROpensItBesideTheSheetAndTypedFuelShowsInIt) {
  window->RaceItems[0]->trigger();
  TFFichaBase* sheet = window->RaceWindow(0);
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  ASSERT_TRUE(Framed(sheet));
  Press(Qt::Key_R, Qt::ControlModifier);
  TRangeWindow* range = RangeWindowOf(sheet);
  ASSERT_NE(range, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(range));
  ASSERT_TRUE(Framed(range));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Once the window manager has placed the frame.
  static_cast<void>(QTest::qWaitFor([&] {
    return screen.contains(range->frameGeometry()) &&
           !range->frameGeometry().intersects(sheet->frameGeometry());
  }));
  EXPECT_TRUE(screen.contains(range->frameGeometry()));
  EXPECT_FALSE(range->frameGeometry().intersects(sheet->frameGeometry()))
      << "window " << range->frameGeometry().x() << "," << range->frameGeometry().y() << " "
      << range->frameGeometry().width() << "x" << range->frameGeometry().height() << ", sheet "
      << sheet->frameGeometry().x() << "," << sheet->frameGeometry().y() << " "
      << sheet->frameGeometry().width() << "x" << sheet->frameGeometry().height();
  // Every row and column of both tables in view.
  for (const QTableWidget* table : {range->Range, range->Weapons}) {
    SCOPED_TRACE(table->objectName().toStdString());
    EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
  }
  EXPECT_EQ(QApplication::activeWindow(), range);

  // Fuel typed into the sheet's box, as a player types it.
  QApplication::setActiveWindow(sheet);
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  sheet->SpinEFuel->setFocus(Qt::TabFocusReason);
  sheet->SpinEFuel->selectAll();
  for (const char key : {'5', '0'}) QTest::keyClick(QApplication::focusWidget(), key);
  ASSERT_EQ(sheet->Fit().Load().fuel, 50);
  EXPECT_EQ(Row(range->Range, 8), QStringList({"9", "81", "100", "13", "4", "324", "12", "972"}));
  EXPECT_TRUE(range->isVisible());

  // Escape in the window closes it.
  QApplication::setActiveWindow(range);
  ASSERT_TRUE(QTest::qWaitForWindowActive(range));
  Press(Qt::Key_Escape);
  EXPECT_FALSE(range->isVisible());
}

}  // namespace
