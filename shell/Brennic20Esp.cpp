// Program entry: the command line first, then one instance per user, then the main window
// until it closes.

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include "UAppIcon.h"
#include "UBrennic20.h"
#include "UCommandLine.h"
#include "UIniPlace.h"
#include "ULanguage.h"
#include "UPlatform.h"
#include "USingleInstance.h"
#include "widgets/UControls.h"
#include "widgets/UProgramStyle.h"
#include "widgets/UWindowPlace.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> exitCode = HandleCommandLine(argc, argv)) return *exitCode;
  ChooseWindowPlatform(argc, argv);
  QApplication::setApplicationName(kApplicationName);
  QApplication app(argc, argv);
  TSingleInstance instance;
  if (!instance.Claim()) return 0;
  const QString programDir = QCoreApplication::applicationDirPath();
  const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  ApplyLanguage(StartLanguage(IniFilePlace(programDir, configDir)));
  // Before the first window takes its fonts and its style.
  SubstituteFonts();
  UseProgramStyle();
  // Every window carries the icon the desktop's menu shows for the installed program.
  QApplication::setWindowIcon(AppIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.brennic.brennic20"));
  TFBrennic20 mainWindow(programDir, configDir);
  // Without a window manager (a bare X server) maximising alone does nothing.
  if (const QScreen* screen = mainWindow.screen()) {
    mainWindow.setGeometry(screen->availableGeometry());
  }
  mainWindow.showMaximized();
  // A later start brings the running program to the front before it ends.
  instance.SetOnCall([&mainWindow] { BringToFront(mainWindow); });
  QApplication::exec();
  return 0;
}
