// Draws the program's icon: into an icon theme tree, <theme-dir>/<n>x<n>/apps/brennic20.png
// for each size installed there, and as raw pixels, <window-dir>/<n>.rgba, for each size
// the windows carry, which the build puts into the program.
//
// Usage: make_icons <theme-dir> <window-dir>
//
// Any problem is reported with the file concerned, and the program exits with status 1.

#include <QDir>
#include <QFile>
#include <QString>
#include <iostream>

#include "desktop/UAppIconPicture.h"

namespace {

bool Fail(const QString& file) {
  std::cerr << "make_icons: " << file.toStdString() << ": cannot write\n";
  return false;
}

bool WritePng(const QString& dir, int size) {
  const QString file = dir + QStringLiteral("/brennic20.png");
  return (QDir().mkpath(dir) && DrawAppIcon(size).save(file, "PNG")) || Fail(file);
}

bool WriteRaw(const QString& dir, int size) {
  const QString name = dir + "/" + QString::number(size) + QStringLiteral(".rgba");
  const QImage image = DrawAppIcon(size).convertToFormat(kAppIconWindowFormat);
  const auto bytes = reinterpret_cast<const char*>(image.constBits());
  QFile file(name);
  return (QDir().mkpath(dir) && file.open(QIODevice::WriteOnly) &&
          file.write(bytes, image.sizeInBytes()) == image.sizeInBytes() && file.flush()) ||
         Fail(name);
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
    if (!WritePng(themeDir + "/" + side + "x" + side + "/apps", size)) return 1;
  }
  for (const int size : kAppIconWindowSizes) {
    if (!WriteRaw(windowDir, size)) return 1;
  }
  return 0;
}
