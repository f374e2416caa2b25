// Draws the program's icon into an icon theme tree: <out-dir>/<n>x<n>/apps/brennic20.png for
// each installed size.
//
// Usage: make_icons <out-dir>
//
// Any problem is reported with the file concerned, and the program exits with status 1.

#include <QDir>
#include <QString>
#include <iostream>

#include "shell/UAppIcon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_icons <out-dir>\n";
    return 1;
  }
  for (const int size : kAppIconSizes) {
    const QString side = QString::number(size);
    const QString dir = QString::fromLocal8Bit(argv[1]) + "/" + side + "x" + side + "/apps";
    const QString file = dir + QStringLiteral("/brennic20.png");
    if (!QDir().mkpath(dir) || !DrawAppIcon(size).save(file, "PNG")) {
      std::cerr << "make_icons: " << file.toStdString() << ": cannot write\n";
      return 1;
    }
  }
  return 0;
}
