// The windowing platform chosen before start-up, and the toolkit's own texts in Spanish.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "ModalAnswer.h"
#include "sheet/URbase.h"
#include "shell/UPlatform.h"
#include "shell/ULanguage.h"
#include "widgets/UDialogs.h"

namespace {

// Only a Wayland session where the user chose no platform and an X display is at hand gets "xcb".
// The same session with no X display keeps the empty platform and sets cannotPlace. A platform the
// user chose, or a session that is not Wayland, is left alone.
TEST(Platform, WaylandSessionsRunOnXWhereTheUserChoseNothingAndXIsAtHand) {
  const struct {
    const char* platform;
    TSession session;
    bool cannotPlace;
  } cases[] = {
      {"xcb", {.wayland = true, .platformChosen = false, .xDisplay = true}, false},
      {"", {.wayland = true, .platformChosen = true, .xDisplay = true}, false},
      {"", {.wayland = true, .platformChosen = false, .xDisplay = false}, true},
      {"", {.wayland = true, .platformChosen = true, .xDisplay = false}, false},
      {"", {.wayland = false, .platformChosen = false, .xDisplay = true}, false},
      {"", {.wayland = false, .platformChosen = false, .xDisplay = false}, false},
  };
  for (const auto& c : cases) {
    const TPlatformChoice choice = ChoosePlatform(c.session);
    // The three session flags are streamed with each failure so the failing case can be told
    // apart.
    EXPECT_EQ(choice.platform, c.platform)
        << c.session.wayland << c.session.platformChosen << c.session.xDisplay;
    EXPECT_EQ(choice.cannotPlace, c.cannotPlace)
        << c.session.wayland << c.session.platformChosen << c.session.xDisplay;
  }
}

// The Spanish translations, removed again at the end of each test.
class ToolkitTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Where the translation cannot be applied, the test is skipped rather than failed.
    if (!ApplyLanguage(TLanguage::Spanish)) {
      GTEST_SKIP() << "the toolkit's Spanish translation is not installed";
    }
  }
  void TearDown() override { ClearLanguage(); }
};

// The actions of the context menu a widget opens on a right click without their
// shortcuts, read while it is open.
QStringList ContextMenuTexts(QWidget& widget) {
  QStringList texts;
  // The menu is read from this zero-delay timer, because sending the event does not return while
  // the menu is open; closing the menu lets it return.
  QTimer open;
  open.setSingleShot(true);
  QObject::connect(&open, &QTimer::timeout, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* action : menu->actions()) {
        // Only the text before the tab is kept, so "&Copiar\tCtrl+C" becomes "&Copiar"; mnemonic
        // ampersands stay.
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
      }
      menu->close();
    }
  });
  open.start(0);
  // The event sits at point (2, 2) inside the widget, with its global position mapped to match.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&widget, &event);
  return texts;
}

TEST_F(ToolkitTextTest, ATechLevelBoxsContextMenuReadsSpanish) {
  TFFichaBase sheet;
  sheet.show();
  const QStringList texts = ContextMenuTexts(*sheet.SpinLevHul);
  for (const char* text : {"&Copiar", "&Seleccionar todo", "&Aumentar", "Re&ducir"}) {
    EXPECT_TRUE(texts.contains(text)) << text << " in " << texts.join('|').toStdString();
  }
}

TEST_F(ToolkitTextTest, AWarningKeepsItsCaptionAndItsOneButtonOK) {
  QString caption;
  QStringList buttons;
  // The callback records the dialog's caption and every button's text while the warning is open.
  const auto answer = AnswerNextModal([&](QDialog& dialog) {
    caption = dialog.windowTitle();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      buttons << button->text();
    }
  });
  Dialogs().Warning(QStringLiteral("No hay una lista seleccionada."));
  // With the Spanish translation applied, the caption and the single button still read in English.
  EXPECT_EQ(caption, "Warning");
  EXPECT_EQ(buttons, QStringList{"OK"});
}

// Key names in the menus' shortcuts stay as the menus show them without a translation.
TEST_F(ToolkitTextTest, MenuShortcutsReadAsBefore) {
  // NativeText still spells the modifier "Ctrl" under the Spanish translation.
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_F1).toString(QKeySequence::NativeText), "Ctrl+F1");
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_T).toString(QKeySequence::NativeText), "Ctrl+T");
}

}  // namespace
