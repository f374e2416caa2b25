// Stacking as the window manager keeps it, with all eleven sheets and a hull table open:
// every modal box stands above every window of the program whatever window was active,
// the windows keep their order after it closes, and a pinned info window is never under
// a hull table; the design library and a comparison open inside the screen above the sheets
// and come back by their keys. Read from the window manager's stacking order and the frames'
// geometry on the X server, so these tests run only on xcb under a window manager.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "Fixture.h"
#include "ModalAnswer.h"
#include "ShownTexts.h"
#include "catalogues/UCatalogues.h"
#include "catalogues/UGameText.h"
#include "designs/UDesignExport.h"
#include "designs/UDesignStore.h"
#include "info/URangeWindow.h"
#include "info/UTecInfo.h"
#include "library/UBuildPlanWindow.h"
#include "library/UDesignLibrary.h"
#include "sheet/UHullTable.h"
#include "sheet/URaceTable.h"
#include "sheet/URbase.h"
#include "sheet/USheetDesign.h"
#include "sheet/USheetRange.h"
#include "shell/UBrennic20.h"
#include "shell/ULanguage.h"
#include "widgets/UControls.h"
#include "widgets/UDialogs.h"
#include "widgets/UOnTop.h"
#include "widgets/UWindowPlace.h"

namespace {

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(10000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Hex(WId id) {
  return QStringLiteral("0x") + QString::number(id, 16);
}

// The managed windows, bottom to top, as the window manager stacks them.
QList<WId> Stacking() {
  QList<WId> ids;
  const QString text = Output("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  for (const QRegularExpressionMatch& m : QRegularExpression("0x[0-9a-f]+").globalMatch(text)) {
    ids << m.captured().toULongLong(nullptr, 16);
  }
  return ids;
}

// A window's frame on the screen: its place and size on the X server and the frame's
// extents the window manager announces.
QRect Frame(WId id) {
  const QString info = Output("xwininfo", {"-id", Hex(id)});
  auto field = [&](const char* name) {
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromLatin1(name) + ":\\s*(-?\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  };
  int extents[4] = {0, 0, 0, 0};  // left, right, top, bottom
  const QString frame = Output("xprop", {"-id", Hex(id), "_NET_FRAME_EXTENTS"});
  int i = 0;
  for (const QRegularExpressionMatch& m :
       QRegularExpression("\\d+").globalMatch(frame.mid(frame.indexOf('=') + 1))) {
    if (frame.contains('=') && i < 4) extents[i++] = m.captured().toInt();
  }
  return QRect(field("Absolute upper-left X") - extents[0],
               field("Absolute upper-left Y") - extents[2],
               field("Width") + extents[0] + extents[1], field("Height") + extents[2] + extents[3]);
}

// The program's visible windows.
QList<WId> ProgramWindows() {
  QList<WId> ids;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) ids << widget->winId();
  }
  return ids;
}

// The program's windows the window manager stacks above window that overlap its frame;
// empty when the window is not stacked yet.
QStringList CoveredBy(WId window) {
  const QList<WId> order = Stacking();
  const qsizetype at = order.indexOf(window);
  if (at < 0) return {QStringLiteral("(not stacked)")};
  const QList<WId> program = ProgramWindows();
  const QRect frame = Frame(window);
  QStringList covering;
  for (qsizetype above = at + 1; above < order.size(); ++above) {
    if (!program.contains(order[above]) || !Frame(order[above]).intersects(frame)) continue;
    const QWidget* widget = QWidget::find(order[above]);
    covering << (widget ? widget->windowTitle() : Hex(order[above]));
  }
  return covering;
}

// The program's windows in the window manager's order, the given one left out.
QList<WId> ProgramOrder(WId without = 0) {
  const QList<WId> program = ProgramWindows();
  QList<WId> order;
  for (WId id : Stacking()) {
    if (id != without && program.contains(id)) order << id;
  }
  return order;
}

bool UnderWindowManager() {
  return QGuiApplication::platformName() == "xcb" &&
         Output("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}

// The whole program on a data set whose Federation hulls fill the hull table, with the
// eleven sheets open and the Federation's hull table beside its sheet.
class StackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderWindowManager()) GTEST_SKIP() << "needs an X server with a window manager";
    WriteDataSet();
    window = std::make_unique<TFBrennic20>(QString::fromStdString(program.Path()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int race = 0; race < kRaceCount; ++race) {
      window->RaceItems[race]->trigger();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window->RaceWindow(race)));
    }
    sheet = window->RaceWindow(0);
    table = ShowHullTable(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
  }
  void TearDown() override {
    window.reset();
    SetAlwaysOnTop(true);
  }
  virtual void WriteDataSet() { WriteOneOfEachKind(program); }

  TTempDir program;
  std::unique_ptr<TFBrennic20> window;
  TFFichaBase* sheet = nullptr;
  THullTableWindow* table = nullptr;
};

TEST_F(StackingTest, ModalBoxesStandAboveEveryWindowAndLeaveTheOrderAsItWas) {
  const struct {
    const char* name;
    void (*open)();
  } boxes[] = {
      {"warning", [] { Dialogs().Warning(QStringLiteral("No hay una lista seleccionada.")); }},
      {"error", [] { Dialogs().Error(QStringLiteral("Unable to write to /nowhere")); }},
      {"file dialog",
       [] {
         TOpenFileRequest request{QStringLiteral("Directories"),
                                  QStringLiteral("List Files (*.DAT *.BMP)"), QString(),
                                  QStringLiteral("HULLSPEC.DAT")};
         Dialogs().OpenFile(request);
       }},
  };
  QWidget* const actives[] = {window.get(), window->RaceWindow(kRaceCount - 1), table};
  for (QWidget* active : actives) {
    for (const auto& box : boxes) {
      SCOPED_TRACE(std::string(box.name) + " over " + active->windowTitle().toStdString());
      active->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(active));
      // The window manager raises the activated window; wait until it has.
      ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<WId> order = ProgramOrder();
        return !order.isEmpty() && (order.back() == active->winId() || active == window.get());
      }));
      const QList<WId> before = ProgramOrder();
      QStringList covering{QStringLiteral("(never opened)")};
      WId box_id = 0;
      const auto answer = AnswerNextModal([&](QDialog& dialog) {
        box_id = dialog.winId();
        static_cast<void>(
            QTest::qWaitFor([&] { return (covering = CoveredBy(box_id)).isEmpty(); }, 5000));
      });
      box.open();
      EXPECT_TRUE(covering.isEmpty()) << "covered by " << covering.join(", ").toStdString();
      EXPECT_TRUE(QTest::qWaitFor([&] { return !Stacking().contains(box_id); }));
      EXPECT_EQ(ProgramOrder(), before);
    }
  }
}

TEST_F(StackingTest, APinnedInfoWindowStaysAboveTheHullTableAfterAClickOnARow) {
  window->Engines1->trigger();
  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  sheet->SpinEFuel->setValue(1);  // a recomputation shows the pinned window
  TFInfoTec* engine = window->InfoWindow(TInfoKind::Engine);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(engine));
  // A real click through the X server, so that the window manager raises the table.
  QTableView& view = *table->Table;
  // A cell of the second row in sight and clear of the engine window.
  QPoint at;
  for (int column = view.model()->columnCount() - 1; column >= 0 && at.isNull(); --column) {
    const QPoint center = view.visualRect(view.model()->index(1, column)).center();
    const QPoint global = view.viewport()->mapToGlobal(center);
    if (view.viewport()->rect().contains(center) && !engine->frameGeometry().contains(global)) {
      at = global;
    }
  }
  ASSERT_FALSE(at.isNull());
  Output("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.currentIndex().row() == 1; }));
  ASSERT_TRUE(QTest::qWaitForWindowActive(table));
  QStringList covering;
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return (covering = CoveredBy(engine->winId())).isEmpty(); }, 3000))
      << "covered by " << covering.join(", ").toStdString();
  EXPECT_TRUE(engine->isVisible());
}

// Another program's window activated: with Siempre encima on (at first) the program's
// windows stay above it; off, it goes over them, the main window activated again comes up
// under them, and a modal box still stands above every window of the program.
TEST_F(StackingTest, AnotherProgramsWindowGoesOverThemOnlyWhenNotAlwaysOnTop) {
  QProcess other;
  other.start("xmessage", {"-title", "Otro programa", "-geometry", "1000x800+0+0", "Otro"});
  ASSERT_TRUE(other.waitForStarted());
  WId otherId = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QString found = Output("xdotool", {"search", "--name", "^Otro programa$"});
        otherId = found.section('\n', 0, 0).trimmed().toULongLong();
        return otherId != 0 && Stacking().contains(otherId);
      },
      10000));
  const auto above = [](WId upper, WId lower) {
    const QList<WId> order = Stacking();
    return order.indexOf(upper) > order.indexOf(lower) && order.indexOf(lower) >= 0;
  };
  const auto activateOther = [&] {
    Output("xdotool", {"windowactivate", "--sync", QString::number(otherId)});
    return QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; });
  };

  ASSERT_TRUE(activateOther());
  EXPECT_TRUE(QTest::qWaitFor([&] { return above(otherId, window->winId()); }));
  EXPECT_TRUE(above(sheet->winId(), otherId));
  EXPECT_TRUE(above(table->winId(), otherId));

  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->AlwaysOnTop1->trigger();
  ASSERT_FALSE(AlwaysOnTop());
  ASSERT_TRUE(activateOther());
  EXPECT_TRUE(QTest::qWaitFor([&] { return above(otherId, sheet->winId()); }));
  EXPECT_TRUE(above(otherId, table->winId()));

  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return above(sheet->winId(), window->winId()) && above(table->winId(), window->winId());
  }));

  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  QStringList covering{QStringLiteral("(never opened)")};
  const auto answer = AnswerNextModal([&](QDialog& dialog) {
    const WId box = dialog.winId();
    static_cast<void>(QTest::qWaitFor([&] { return (covering = CoveredBy(box)).isEmpty(); }, 5000));
  });
  Dialogs().Warning(QStringLiteral("No hay una lista seleccionada."));
  EXPECT_TRUE(covering.isEmpty()) << "covered by " << covering.join(", ").toStdString();
}

// The design library and a five-design comparison on a small screen with all eleven sheets
// open and a hull table beside the first.
class LibraryScreenTest : public StackingTest {
 protected:
  void SetUp() override {
    StackingTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    UseDesignStore(QString::fromStdString(program.File("designs.json")));
    for (int race = 0; race < 5; ++race) {
      TDesign design = DesignOfSheet(*window->RaceWindow(race));
      design.name = designName.arg(race + 1);
      DesignStore().Save(design);
    }
  }
  void TearDown() override {
    StackingTest::TearDown();
    UseDesignStore(QString());
  }
  QString designName = QStringLiteral("Diseño %1");  // the player's names of the designs
  // Waits until the window manager stacks no window of the program over the window but
  // the one allowed there, and says which ones it still stacks over it when it never does.
  static QString Covering(const QWidget& widget, const QWidget* allowed = nullptr) {
    QStringList covering;
    static_cast<void>(QTest::qWaitFor(
        [&] {
          covering = CoveredBy(widget.winId());
          if (allowed != nullptr) covering.removeAll(allowed->windowTitle());
          return covering.isEmpty();
        },
        3000));
    return covering.join(QStringLiteral(", "));
  }
  // A real click on a sheet where no window of the program covers it, on a caption or a
  // picture (no control that would change the fit); the sheet clicked, active, or null.
  TFFichaBase* ClickASheet() {
    for (int race = kRaceCount - 1; race >= 0; --race) {
      TFFichaBase* sheet = window->RaceWindow(race);
      QList<QRect> above;
      const QList<WId> order = ProgramOrder();
      for (const WId id : order.mid(order.indexOf(sheet->winId()) + 1)) above << Frame(id);
      for (int y = 10; y < sheet->height(); y += 20) {
        for (int x = 10; x < sheet->width(); x += 20) {
          const QWidget* under = sheet->childAt(x, y);
          if (qobject_cast<const QAbstractButton*>(under) != nullptr ||
              qobject_cast<const QAbstractSpinBox*>(under) != nullptr ||
              qobject_cast<const QLineEdit*>(under) != nullptr) {
            continue;
          }
          const QPoint at = sheet->mapToGlobal(QPoint(x, y));
          if (std::any_of(above.begin(), above.end(),
                          [&](const QRect& frame) { return frame.contains(at); })) {
            continue;
          }
          Output("xdotool",
                 {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
          return QTest::qWaitForWindowActive(sheet) ? sheet : nullptr;
        }
      }
    }
    return nullptr;
  }
  TFDesignLibrary* OpenLibrary() {
    window->Library1->trigger();
    TFDesignLibrary* library = window->DesignsWindow();
    EXPECT_TRUE(library != nullptr && QTest::qWaitForWindowActive(library));
    return library;
  }
};

TEST_F(LibraryScreenTest, BothWindowsOpenInsideTheScreenAboveTheSheetsAndComeBackByTheirKeys) {
  TFDesignLibrary* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  const QRect screen = library->screen()->availableGeometry();
  EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(Frame(library->winId())); }, 3000));
  EXPECT_EQ(Covering(*library), QString());
  library->Table->selectAll();
  QTest::keyClick(library->Table, Qt::Key_K, Qt::ControlModifier);
  TFDesignCompare* compare = library->CompareWindow();
  ASSERT_NE(compare, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(compare));
  EXPECT_EQ(compare->Table->columnCount(), 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(Frame(compare->winId())); }, 3000))
      << "frame " << Frame(compare->winId()).width() << "x" << Frame(compare->winId()).height();
  EXPECT_EQ(Covering(*compare), QString());

  // The main window activated, as by a click: both stay above it and the sheets.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(Covering(*library, compare), QString());
  EXPECT_EQ(Covering(*compare), QString());

  // A sheet the player brought forward over them; their keys bring them back.
  TFFichaBase* last = ClickASheet();
  ASSERT_NE(last, nullptr) << "every sheet covered";
  QTest::keyClick(last, Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitForWindowActive(library));
  EXPECT_EQ(Covering(*library, compare), QString());
  QTest::keyClick(library->Table, Qt::Key_K, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitForWindowActive(compare));
  EXPECT_EQ(Covering(*compare), QString());
}

// "Planificar" in the library opens the build plan inside the screen above the sheets and
// the library; Ctrl+B brings it back after a click on a sheet.
TEST_F(LibraryScreenTest, ThePlanOpensFromTheLibraryInsideTheScreenAboveTheSheets) {
  TFDesignLibrary* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  library->Table->selectAll();
  library->PlanButton->click();
  TFBuildPlan* plan = BuildPlanWindow(window.get());
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(plan));
  EXPECT_EQ(plan->Lines->rowCount(), 1);  // the Federation's design
  const QRect screen = library->screen()->availableGeometry();
  EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(Frame(plan->winId())); }, 3000));
  EXPECT_EQ(Covering(*plan), QString());
  TFFichaBase* sheet = ClickASheet();
  ASSERT_NE(sheet, nullptr) << "every sheet covered";
  QTest::keyClick(sheet, Qt::Key_B, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitForWindowActive(plan));
  EXPECT_EQ(plan->Race(), sheet->Raza);  // the plan of the sheet the player was on
  EXPECT_EQ(Covering(*plan), QString());
}

// An import of 5,000 designs whose names the library has, each of another fit, through the
// real file dialog: the report's box stands inside the small screen with its counts, its
// 5,000 new names in a list that scrolls, and its "Aceptar" in reach.
TEST_F(LibraryScreenTest, ALongImportReportStaysInsideTheScreenWithItsButtonInReach) {
  constexpr int kClashing = 5000;
  std::vector<TDesign> designs;
  for (int at = 1; at <= kClashing; ++at) {
    TDesign design = DesignOfSheet(*window->RaceWindow(0));
    design.name = QStringLiteral("Choque %1").arg(at);
    designs.push_back(design);
  }
  ASSERT_TRUE(DesignStore().Add(designs));
  for (TDesign& design : designs) design.fuel += 1;
  const QString file = QString::fromStdString(program.File("choques.txt"));
  QFile text(file);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write(ExportText(designs, EmpireNames()).toUtf8());
  text.close();

  const QRect screen = window->screen()->availableGeometry();
  bool looked = false;
  std::unique_ptr<TModalAnswer> report;
  const auto choose = AnswerNextModal(
      [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr) << dialog.windowTitle().toStdString();
        files->selectFile(file);
        report = AnswerNextModal(
            [&](QDialog& box) {
              // Where the window manager placed its frame, and its button.
              auto* buttons = box.findChild<QDialogButtonBox*>();
              ASSERT_NE(buttons, nullptr);
              const QList<QAbstractButton*> all = buttons->buttons();
              const auto accept = std::find_if(all.begin(), all.end(), [&](auto* button) {
                return buttons->buttonRole(button) == QDialogButtonBox::AcceptRole;
              });
              ASSERT_NE(accept, all.end());
              const QAbstractButton* ok = *accept;
              QRect frame;
              EXPECT_TRUE(QTest::qWaitFor(
                  [&] {
                    frame = Frame(box.winId());
                    return frame.height() > box.height() && screen.contains(frame);
                  },
                  3000))
                  << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                  << frame.height();
              const QRect button(ok->mapToGlobal(QPoint(0, 0)), ok->size());
              EXPECT_TRUE(ok->isVisible() && screen.contains(button))
                  << "button at " << button.x() << "," << button.y();
              EXPECT_EQ(ok->text(), QStringLiteral("Aceptar"));
              EXPECT_EQ(Covering(box), QString());
              // The counts above, the names in a list that scrolls.
              auto* summary = box.findChild<QLabel*>(QStringLiteral("Resumen"));
              auto* list = box.findChild<QPlainTextEdit*>(QStringLiteral("Lista"));
              ASSERT_TRUE(summary != nullptr && list != nullptr);
              EXPECT_EQ(summary->text(),
                        QStringLiteral("Diseños añadidos: 5000.\nCon otro nombre, porque el "
                                       "suyo ya se usaba: 5000."));
              EXPECT_EQ(list->blockCount(), kClashing + 1);
              EXPECT_TRUE(list->verticalScrollBar()->isVisible());
              EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
              looked = true;
            },
            TModalReply::Accept);
      },
      TModalReply::Accept);
  window->Import1->trigger();
  EXPECT_TRUE(looked);
  EXPECT_TRUE(report != nullptr && report->Answered());
  EXPECT_EQ(DesignStore().Designs().size(), 5u + 2 * kClashing);
}

// Tab, Ctrl+F, Down, a rename through the real box and Escape, on the desktop.
TEST_F(LibraryScreenTest, KeysOfTheLibraryOnTheDesktop) {
  TFDesignLibrary* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  };
  ASSERT_EQ(QApplication::focusWidget(), library->Table);
  press(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), library->Table);
  EXPECT_EQ(QApplication::focusWidget()->window(), library);
  press(Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(QApplication::focusWidget(), library->Find);
  QTest::keyClicks(library->Find, QStringLiteral("o 3"));
  press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), library->Table);
  EXPECT_EQ(library->SelectedNames(), QStringList({"Diseño 3"}));
  library->Find->clear();
  library->Table->setFocus();
  {
    const auto answer = TypeIntoNextModal(QStringLiteral("Nuevo"));
    press(Qt::Key_F2);
  }
  EXPECT_EQ(library->SelectedNames(), QStringList({"Nuevo"}));
  EXPECT_EQ(library->Table->currentIndex().siblingAtColumn(0).data().toString(),
            QStringLiteral("Nuevo"));
  ASSERT_TRUE(QTest::qWaitForWindowActive(library));
  QPointer<TFDesignLibrary> open = library;
  press(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }));
}

// The whole program on an English desktop (this suite runs with an English locale and no
// language chosen): the main window, a sheet of each kind of hull with its hull table, the
// four info windows, the library, a comparison and the build plan show no Spanish caption;
// Idioma > Español gives every open window back its exact Spanish texts at once.
class EnglishScreenTest : public LibraryScreenTest {
 protected:
  EnglishScreenTest() { designName = QStringLiteral("Design %1"); }
  void TearDown() override {
    LibraryScreenTest::TearDown();
    ClearLanguage();
  }
  // The texts of every open window, left out what is the same in every language: the
  // game's names of the races, the name the catalogues give where a data set has none, and
  // Idioma's "Español", which is named in its own tongue.
  static std::map<const QWidget*, QStringList> TextsOfAll() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList same{QString::fromStdString(Cp1252ToUtf8(kErrorText)), QStringLiteral("&Español"),
                     QStringLiteral("Español")};
    for (const TRaceRow& row : kRaceTable) {
      same << QString::fromUtf8(row.menuCaption) << QString::fromUtf8(row.windowCaption)
           << QString::fromUtf8(row.empireName);
    }
    std::map<const QWidget*, QStringList> texts;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      if (!widget->isVisible()) continue;
      QStringList shown = ShownTexts(*widget);
      for (const QString& text : same) shown.removeAll(text);
      texts[widget] = shown;
    }
    return texts;
  }
  // The Spanish texts among every open window's, by window.
  static QStringList SpanishOnScreen() {
    QStringList found;
    for (const auto& [widget, texts] : TextsOfAll()) {
      for (const QString& text : SpanishAmong(texts)) {
        found << widget->objectName() + QStringLiteral(": ") + text;
      }
    }
    return found;
  }
};

TEST_F(EnglishScreenTest, NoSpanishCaptionOnAnEnglishDesktopAndEveryWindowFollowsTheChoice) {
  // Every kind of window open, the Spanish texts read first.
  for (QAction* pin : {window->Engines1, window->Beams1, window->Torpedoes1, window->Fighters1}) {
    pin->trigger();
  }
  for (const TInfoKind kind :
       {TInfoKind::Engine, TInfoKind::Beam, TInfoKind::Torpedo, TInfoKind::Fighter}) {
    window->InfoWindow(kind)->show();
  }
  TFDesignLibrary* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  library->Table->selectAll();
  QTest::keyClick(library->Table, Qt::Key_K, Qt::ControlModifier);
  ASSERT_NE(library->CompareWindow(), nullptr);
  library->PlanButton->click();
  ASSERT_NE(BuildPlanWindow(window.get()), nullptr);
  std::vector<int> hulls;  // the sheet's: one of each kind
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    if (HullSpecs->Entry(entry).race == sheet->Raza) hulls.push_back(entry);
  }
  ASSERT_EQ(hulls.size(), 3u);
  for (const int entry : hulls) sheet->ChooseHull(entry);  // as the English pass will
  const std::map<const QWidget*, QStringList> spanish = TextsOfAll();
  for (const QWidget* open :
       {static_cast<QWidget*>(library), static_cast<QWidget*>(library->CompareWindow()),
        static_cast<QWidget*>(BuildPlanWindow(window.get())), static_cast<QWidget*>(table),
        static_cast<QWidget*>(window->InfoWindow(TInfoKind::Engine)),
        static_cast<QWidget*>(window->InfoWindow(TInfoKind::Fighter))}) {
    EXPECT_EQ(spanish.count(open), 1u) << open->objectName().toStdString();
  }

  // The desktop's language, as a start with no choice in brennic.ini applies it.
  ApplyLanguage(StartLanguage(window->IniFileName()));
  ASSERT_EQ(TextLanguage(), TLanguage::English) << "this suite needs an English locale";
  EXPECT_EQ(SpanishOnScreen().join('\n').toStdString(), "");
  EXPECT_EQ(window->File1->title(), "&File");
  // A sheet of each kind: beams only, torpedoes, a carrier, each with its hull table.
  for (const int entry : hulls) {
    sheet->ChooseHull(entry);
    SCOPED_TRACE(sheet->LShipName->text().toStdString());
    EXPECT_EQ(SpanishAmong(ShownTexts(*sheet)).join('\n').toStdString(), "");
    EXPECT_EQ(SpanishAmong(ShownTexts(*table)).join('\n').toStdString(), "");
  }

  // Back to Spanish from the menu: every window at once, exactly as before.
  window->LanguageSpanish1->trigger();
  const std::map<const QWidget*, QStringList> again = TextsOfAll();
  for (const auto& [widget, texts] : spanish) {
    SCOPED_TRACE(widget->objectName().toStdString());
    ASSERT_EQ(again.count(widget), 1u);
    EXPECT_EQ(again.at(widget).join('\n').toStdString(), texts.join('\n').toStdString());
  }
  window->LanguageEnglish1->trigger();
  EXPECT_EQ(SpanishOnScreen().join('\n').toStdString(), "");
}

// The texts of a window that its widgets cut: a label or a button narrower than its text,
// a table cell or header narrower than its contents, a label of its own reaching past the
// window's edge; each as "object: text".
QStringList ClippedTexts(const QWidget& window) {
  QStringList clipped;
  auto plain = [](QString text) { return text.remove(QRegularExpression("&(?!&)")); };
  auto note = [&](const QObject& widget, const QString& text) {
    clipped << widget.objectName() + QStringLiteral(": ") + text;
  };
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || widget->window() != &window) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
          label->pixmap().isNull() == false) {
        continue;
      }
      for (const QString& line : plain(label->text()).split('\n')) {
        if (metrics.horizontalAdvance(line) > label->contentsRect().width()) note(*label, line);
      }
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      QStyleOptionButton option;
      option.initFrom(button);
      const int room =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
      if (metrics.horizontalAdvance(plain(button->text())) > room) note(*button, button->text());
    } else if (const auto* label = qobject_cast<const TLabel*>(widget)) {
      QRect text = label->TextRect();  // in its parent's terms
      text.moveTopLeft(label->parentWidget()->mapTo(&window, text.topLeft()));
      if (!window.rect().contains(text)) note(*label, label->text());
    } else if (const auto* table = qobject_cast<const QTableView*>(widget)) {
      const QAbstractItemModel& model = *table->model();
      // The first row in sight stands whole under the header; the current row is in sight.
      if (model.rowCount() > 0 && table->rowViewportPosition(table->rowAt(0)) < 0) {
        note(*table, QStringLiteral("top row half hidden (row %1 at %2, scroll %3 of %4, mode %5)")
                         .arg(table->rowAt(0))
                         .arg(table->rowViewportPosition(table->rowAt(0)))
                         .arg(table->verticalScrollBar()->value())
                         .arg(table->verticalScrollBar()->maximum())
                         .arg(table->verticalScrollMode()));
      }
      if (table->currentIndex().isValid() &&
          !table->viewport()->rect().contains(table->visualRect(table->currentIndex()))) {
        const QRect cell = table->visualRect(table->currentIndex());
        note(*table, QStringLiteral("current row out of sight (%1,%2 %3x%4 in %5x%6)")
                         .arg(cell.x())
                         .arg(cell.y())
                         .arg(cell.width())
                         .arg(cell.height())
                         .arg(table->viewport()->width())
                         .arg(table->viewport()->height()));
      }
      const QHeaderView& header = *table->horizontalHeader();
      const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin);
      for (int column = 0; column < model.columnCount(); ++column) {
        if (table->isColumnHidden(column)) continue;
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        const int arrow = header.isSortIndicatorShown() && header.sortIndicatorSection() == column
                              ? header.style()->pixelMetric(QStyle::PM_HeaderMarkSize)
                              : 0;
        // A header that wraps its words needs room for its widest word.
        int widest = 0;
        const bool wraps = (header.defaultAlignment() & Qt::TextWordWrap) != 0;
        for (const QString& part :
             title.split(wraps ? QRegularExpression("\\s") : QRegularExpression("\\n"))) {
          widest = std::max(widest, header.fontMetrics().horizontalAdvance(part));
        }
        if (widest + margins + arrow > table->columnWidth(column)) note(*table, title);
        for (int row = 0; row < std::min(model.rowCount(), 200); ++row) {
          const QModelIndex index = model.index(row, column);
          if (table->sizeHintForIndex(index).width() > table->columnWidth(column)) {
            note(*table, title + QStringLiteral(" / ") + index.data().toString());
          }
        }
      }
    }
  }
  return clipped;
}

// Every window the program adds, opened over the eleven sheets in the language of the
// parameter on the screen the suite runs on: its frame inside the available screen as the
// window manager placed it, wide enough for its title, no text cut.
class ScreenFitTest : public LibraryScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LibraryScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    (GetParam() ? window->LanguageEnglish1 : window->LanguageSpanish1)->trigger();
  }
  void TearDown() override {
    LibraryScreenTest::TearDown();
    ClearLanguage();
  }
  // The sample data set: hull tables as long as a game's, names as long.
  void WriteDataSet() override {
    for (const char* name :
         {"HULLSPEC.DAT", "TRUEHULL.DAT", "ENGSPEC.DAT", "BEAMSPEC.DAT", "TORPSPEC.DAT"}) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(BRENNIC_SAMPLE_DIR "/") + name,
                              QString::fromStdString(program.File(name))));
    }
  }
  // What is wrong with a window of the program as it stands on the screen now; empty when
  // nothing is.
  static std::string Faults(const QWidget& shown) {
    QCoreApplication::processEvents();  // the views' delayed layout done
    QStringList faults;
    const QRect screen = shown.screen()->availableGeometry();
    if (!QTest::qWaitFor([&] { return screen.contains(Frame(shown.winId())); }, 3000)) {
      const QRect frame = Frame(shown.winId());
      faults << QStringLiteral("frame %1x%2%3%4 outside the screen")
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(frame.x() >= 0 ? "+" : "")
                    .arg(QString::number(frame.x()) + (frame.y() >= 0 ? "+" : "") +
                         QString::number(frame.y()));
    }
    if (shown.width() < std::min(TitleWidth(shown.windowTitle()), screen.width() / 2)) {
      faults << QStringLiteral("title cut");
    }
    faults << ClippedTexts(shown);
    return (shown.windowTitle() + QStringLiteral(": ") + faults.join(QStringLiteral("; ")))
        .toStdString();
  }
  static std::string Fine(const QWidget& shown) {
    return (shown.windowTitle() + QStringLiteral(": ")).toStdString();
  }
};

TEST_P(ScreenFitTest, EveryWindowTheProgramAddsOpensInsideTheScreenWithNoTextCut) {
  for (QAction* pin : {window->Engines1, window->Beams1, window->Torpedoes1, window->Fighters1}) {
    pin->trigger();
  }
  for (const TInfoKind kind :
       {TInfoKind::Engine, TInfoKind::Beam, TInfoKind::Torpedo, TInfoKind::Fighter}) {
    window->InfoWindow(kind)->show();
  }
  sheet->Cambio();  // the pinned windows filled with the sheet's parts
  for (const TInfoKind kind :
       {TInfoKind::Engine, TInfoKind::Beam, TInfoKind::Torpedo, TInfoKind::Fighter}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(Faults(*window->InfoWindow(kind)), Fine(*window->InfoWindow(kind)));
  }
  for (int race = 0; race < kRaceCount; ++race) {
    THullTableWindow* hulls = ShowHullTable(window->RaceWindow(race));
    ASSERT_TRUE(QTest::qWaitForWindowActive(hulls));
    EXPECT_EQ(Faults(*hulls), Fine(*hulls));
    // Sorted by a column: its arrow shows, and no text is cut for it.
    hulls->Table->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(hulls->Table->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_TRUE(hulls->Table->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(Faults(*hulls), Fine(*hulls));
    if (race > 0) hulls->close();
  }

  // The range and weapons window of the last sheet.
  TRangeWindow* range = ShowRangeWindow(window->RaceWindow(kRaceCount - 1));
  ASSERT_NE(range, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(range));
  EXPECT_EQ(Faults(*range), Fine(*range));

  TFDesignLibrary* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(Faults(*library), Fine(*library));
  library->Table->selectAll();
  QTest::keyClick(library->Table, Qt::Key_K, Qt::ControlModifier);
  ASSERT_NE(library->CompareWindow(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(library->CompareWindow()));
  EXPECT_EQ(Faults(*library->CompareWindow()), Fine(*library->CompareWindow()));

  library->PlanButton->click();
  TFBuildPlan* plan = BuildPlanWindow(window.get());
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(plan));
  plan->Lines->item(0, 1)->setData(Qt::EditRole, 2);
  EXPECT_EQ(Faults(*plan), Fine(*plan));
  // Every box shows whole, the stock's too: none stands beyond the window's edge.
  for (const QSpinBox* box : plan->findChildren<QSpinBox*>()) {
    const QRect place(box->mapTo(plan, QPoint()), box->size());
    EXPECT_TRUE(plan->rect().contains(place)) << box->objectName().toStdString();
  }

  // The rename, duplicate and sheet's save boxes: their titles and the names they propose
  // whole.
  auto look = [](QDialog& box) {
    EXPECT_EQ(Faults(box), Fine(box));
    const auto* line = box.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width() - 4)
        << line->text().toStdString();
  };
  library->Table->selectRow(0);
  {
    const auto answer = AnswerNextModal(look);
    library->Rename();
  }
  {
    const auto answer = AnswerNextModal(look);
    library->Duplicate();
  }
  TFFichaBase* last = window->RaceWindow(kRaceCount - 1);
  last->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(last));
  {
    const auto answer = AnswerNextModal(look);
    QTest::keyClick(last, Qt::Key_S, Qt::ControlModifier);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScreenFitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "English" : "Spanish");
                         });

}  // namespace
