// Draws the program's icon: into an icon theme tree, <theme-dir>/<n>x<n>/apps/brennic20.png
// for each size installed there, and as <window-dir>/<n>.png for each size the windows
// carry, which the build puts into the program.
//
// Usage: make_icons <theme-dir> <window-dir>
//
// Any problem is reported with the file concerned, and the program exits with status 1.

#include <QDir>
#include <QString>
#include <iostream>

#include "desktop/UAppIconPicture.h"
#include "shell/UAppIcon.h"

namespace {

bool Write(const QString& dir, const QString& name, int size) {
  const QString file = dir + "/" + name;
  if (!QDir().mkpath(dir) || !DrawAppIcon(size).save(file, "PNG")) {
    std::cerr << "make_icons: " << file.toStdString() << ": cannot write\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_icons <theme-dir> <window-dir>\n";
    return 1;
  }
  const QString themeDir = QString::fromLocal8Bit(argv[1]);
  const QString windowDir = QString::fromLocal8Bit(argv[2]);
  for (const int size : kAppIconThemeSizes) {
    const QString side = QString::number(size);
    if (!Write(themeDir + "/" + side + "x" + side + "/apps", "brennic20.png", size)) return 1;
  }
  for (const int size : kAppIconWindowSizes) {
    if (!Write(windowDir, QString::number(size) + ".png", size)) return 1;
  }
  return 0;
}
