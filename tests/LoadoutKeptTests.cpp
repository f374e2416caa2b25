// A loadout typed by keys, as a player types it, survives everything the player does around
// the sheet: looking at another window of the program and clicking back, the save box
// cancelled or confirmed, a paste refused with a warning. And every key stays in the box
// that has it, on every kind of hull. On xcb under a window manager, with the real dialogs,
// which move the activation as players' desktops do.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <functional>
#include <memory>

#include "Fixture.h"
#include "ModalAnswer.h"
#include "designs/UDesignStore.h"
#include "info/UTecInfo.h"
#include "library/UDesignLibrary.h"
#include "sheet/UHullTable.h"
#include "sheet/URbase.h"
#include "shell/UBrennic20.h"

namespace {

bool UnderWindowManager() {
  if (QGuiApplication::platformName() != "xcb") return false;
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  return xprop.waitForFinished(10000) && xprop.readAllStandardOutput().contains("window id");
}

// A real click through the X server, which the window manager sees.
void ClickOnScreen(const QWidget* widget, QPoint at) {
  const QPoint global = widget->mapToGlobal(at);
  QProcess::execute("xdotool", {"mousemove", QString::number(global.x()),
                                QString::number(global.y()), "click", "1"});
}

// Keys as a player types them: each to the widget that has the keyboard focus now.
void Type(const QString& keys) {
  for (const QChar key : keys) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// What the player sees of the loadout.
struct TShown {
  QString beams, launchers, fuel, cargo, ordnance, total, fuelCargo, mines;
  friend bool operator==(const TShown&, const TShown&) = default;
  friend void PrintTo(const TShown& s, std::ostream* out) {
    *out << s.beams.toStdString() << ' ' << s.launchers.toStdString() << ' ' << s.fuel.toStdString()
         << ' ' << s.cargo.toStdString() << ' ' << s.ordnance.toStdString() << " MC "
         << s.total.toStdString() << ' ' << s.fuelCargo.toStdString() << ' '
         << s.mines.toStdString();
  }
};

TShown Shown(const TFFichaBase& sheet) {
  return {sheet.EBeams->text(),     sheet.ETorps->text(),        sheet.SpinEFuel->text(),
          sheet.SpinECargo->text(), sheet.SpinFighTorps->text(), sheet.LTotalMega->text(),
          sheet.LFuelCargo->text(), sheet.LMines->text()};
}

// The whole program on the data set with a hull of each kind as the Federation's, its sheet
// open and active.
class LoadoutKeptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderWindowManager()) GTEST_SKIP() << "needs an X server with a window manager";
    WriteHullKinds(program);
    UseDesignStore(QString::fromStdString(program.File("designs.json")));
    window = std::make_unique<TFBrennic20>(QString::fromStdString(program.Path()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->RaceItems[0]->trigger();
    sheet = window->RaceWindow(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  }
  void TearDown() override {
    window.reset();
    UseDesignStore(QString());
  }
  // Back to the sheet by a click on its ship's name, which does nothing else.
  void ClickBack() {
    ClickOnScreen(sheet->LShipName, QPoint(3, sheet->LShipName->height() / 2));
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  }
  // The torpedo ship (the next hull, by its key), fitted by keys: Tab into each box selects
  // its text, and the digits typed replace it.
  void TypeLoadout() {
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(sheet->Fit().HullEntry(), HullNumber(THullKind::TorpedoShip) - 1);
    sheet->EBeams->setFocus(Qt::MouseFocusReason);
    sheet->EBeams->selectAll();
    Type("1");
    Press(Qt::Key_Tab);
    Type("2");  // launchers
    Press(Qt::Key_Tab);
    Type("50");  // fuel
    Press(Qt::Key_Tab);
    Type("20");  // cargo
    Press(Qt::Key_Tab);
    Type("30");  // torpedoes
    Press(Qt::Key_Tab);
    const TShown typed{"1", "2", "50", "20", "30", "", "100 Kt", "30 Minas"};
    TShown shown = Shown(*sheet);
    shown.total.clear();
    ASSERT_EQ(shown, typed);
  }

  TTempDir program;
  std::unique_ptr<TFBrennic20> window;
  TFFichaBase* sheet = nullptr;
};

TEST_F(LoadoutKeptTest, LookingAtAnotherWindowAndClickingBackKeepsTheLoadout) {
  TypeLoadout();
  const TShown typed = Shown(*sheet);
  const struct {
    const char* what;
    std::function<QWidget*()> elsewhere;  // activates another window, which it returns
  } cases[] = {
      {"an engine's info pop-up",
       [this]() -> QWidget* {
         ClickOnScreen(sheet->LEngineName, QPoint(3, sheet->LEngineName->height() / 2));
         return window->InfoWindow(TInfoKind::Engine);
       }},
      {"the hull table",
       [this]() -> QWidget* {
         Press(Qt::Key_T, Qt::ControlModifier);
         return HullTableOf(sheet);
       }},
      {"the design library",
       [this]() -> QWidget* {
         window->Library1->trigger();
         return window->DesignsWindow();
       }},
      {"the main window",
       [this]() -> QWidget* {
         window->activateWindow();
         return window.get();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* other = c.elsewhere();
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([other] { return other->isActiveWindow(); }));
    ClickBack();
    EXPECT_EQ(Shown(*sheet), typed);
  }
}

TEST_F(LoadoutKeptTest, TheSaveBoxAndARefusedPasteLeaveTheSheetAsItWas) {
  TypeLoadout();
  const TShown typed = Shown(*sheet);
  // Copied by the sheet's action: Ctrl+C in a box that holds selected text copies that.
  sheet->findChild<QAction*>(QStringLiteral("CopySheet"))->trigger();
  const QString copied = QGuiApplication::clipboard()->text();
  ASSERT_TRUE(copied.startsWith(QStringLiteral("The Solar Federation: Warden")));

  // Ctrl+S, then Cancelar.
  const QString saveBox = QStringLiteral("Guardar diseño");
  {
    const auto cancel = AnswerNamedModal(saveBox);
    Press(Qt::Key_S, Qt::ControlModifier);
  }
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  EXPECT_EQ(Shown(*sheet), typed);
  EXPECT_TRUE(DesignStore().Designs().empty());

  // Ctrl+S, then a name and Aceptar.
  {
    const auto name = TypeIntoNextModal(QStringLiteral("Patrulla"),
                                        [&saveBox](QDialog& box) { ExpectBox(box, saveBox); });
    Press(Qt::Key_S, Qt::ControlModifier);
  }
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  EXPECT_EQ(Shown(*sheet), typed);
  const TDesign* saved = DesignStore().Find(QStringLiteral("Patrulla"));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->fuel, 50);
  EXPECT_EQ(saved->ordnance, 30);

  // A paste refused with the program's notice: a fit of another race.
  QGuiApplication::clipboard()->setText(QString(copied).replace(
      QStringLiteral("The Solar Federation"), QStringLiteral("The Lizards")));
  {
    const auto notice =
        AnswerNamedModal(QStringLiteral("Aviso"), QStringLiteral("No se puede pegar la ficha."));
    Press(Qt::Key_End);  // nothing selected: the sheet pastes, not the box
    Press(Qt::Key_V, Qt::ControlModifier);
  }
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  EXPECT_EQ(Shown(*sheet), typed);
}

// Typed into the ordnance box of each kind of hull that has one, every digit and arrow
// key stays in that box.
TEST_F(LoadoutKeptTest, EveryKeyStaysInTheBoxThatHasIt) {
  for (const THullKindRow& row : kHullKinds) {
    if (!row.launchers && !row.bays) continue;
    SCOPED_TRACE(row.what);
    while (sheet->Fit().HullEntry() != HullNumber(row.kind) - 1) {
      Press(Qt::Key_PageDown, Qt::ControlModifier);
    }
    const QString beams = sheet->EBeams->text();
    const QString fuel = sheet->SpinEFuel->text();
    sheet->SpinFighTorps->setFocus(Qt::TabFocusReason);
    Type("25");
    EXPECT_TRUE(sheet->SpinFighTorps->hasFocus());
    EXPECT_EQ(sheet->SpinFighTorps->text(), "25");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_TRUE(sheet->SpinFighTorps->hasFocus());
    EXPECT_EQ(sheet->SpinFighTorps->value(), 23);
    EXPECT_EQ(sheet->EBeams->text(), beams);
    EXPECT_EQ(sheet->SpinEFuel->text(), fuel);
  }
}

}  // namespace
