// Fuzzes reading and painting pictures: the input is written as a bitmap file, loaded
// compact and as screen pixels, and painted stretched, at its natural size and with its
// corner colour clear.

#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>

#include "FuzzSupport.h"
#include "widgets/UBitmap.h"
#include "widgets/UPaintPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteFuzzFile("picture.bmp", data, size);
  const QString path = QString::fromStdString(FuzzDir() + "/picture.bmp");
  for (const bool shared : {false, true}) {
    const QImage picture = LoadBitmap(path, shared);
    if (picture.isNull()) continue;
    QImage ground(40, 30, QImage::Format_RGB32);
    ground.fill(0);
    QPainter painter(&ground);
    const QRgb corner = picture.pixel(0, picture.height() - 1);
    PaintPicture(painter, picture, ground.size(), ground.rect(), std::nullopt);
    PaintPicture(painter, picture, picture.size(), ground.rect(), corner);
    PaintPicture(painter, picture, {3, 7000}, {1, 6990, 5, 20}, corner);  // tall and thin
  }
  return 0;
}
