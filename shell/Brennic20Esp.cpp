// Program entry: one instance per user, then the main window until it closes.

#include <QApplication>

#include "UBrennic20.h"
#include "USingleInstance.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TSingleInstance instance;
  if (instance.NotifyRunningInstance()) return 0;
  instance.Listen();
  QApplication::setApplicationName(QStringLiteral("BRENNIC20"));
  TFBrennic20 mainWindow(QCoreApplication::applicationDirPath());
  mainWindow.showMaximized();
  QApplication::exec();
  return 0;
}
