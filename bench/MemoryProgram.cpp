// The program as a player uses it, for the peak-memory comparison: the main window on the
// data set beside it, with all eleven race windows open; ends once they are shown.

#include <QAction>
#include <QApplication>

#include "shell/UBrennic20.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TFBrennic20 window(QCoreApplication::applicationDirPath());
  window.showMaximized();
  for (QAction* race : window.RaceItems) race->trigger();
  QCoreApplication::processEvents();
  return window.DataLoaded() ? 0 : 1;
}
