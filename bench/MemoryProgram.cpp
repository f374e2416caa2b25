// The program as a player uses it, for the peak-memory comparison: the main window on the
// data set beside it, with all eleven race windows open (or as many as the argument
// says, to see what each costs); ends once they are shown.

#include <QAction>
#include <QApplication>
#include <cstdlib>

#include "shell/UBrennic20.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TFBrennic20 window(QCoreApplication::applicationDirPath());
  window.showMaximized();
  const int races = argc > 1 ? std::atoi(argv[1]) : kRaceCount;
  for (int race = 0; race < races && race < kRaceCount; ++race) window.RaceItems[race]->trigger();
  QCoreApplication::processEvents();
  return window.DataLoaded() ? 0 : 1;
}
