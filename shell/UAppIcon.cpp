/*
 * Builds the window icon from raw RGBA pictures built into the resources, one per size in
 * kAppIconWindowSizes.
 */
#include "UAppIcon.h"

#include <QPixmap>
#include <QResource>
#include <QString>

QIcon AppIcon() {
  QIcon icon;
  for (const int size : kAppIconWindowSizes) {
    const QResource pixels(QStringLiteral(":/brennic20/icons/%1.rgba").arg(size));
    // Built in without compression, so its bytes are the picture's.
    if (pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != qint64{size} * size * 4) {
      continue;
    }
    icon.addPixmap(
        QPixmap::fromImage(QImage(pixels.data(), size, size, size * 4, kAppIconWindowFormat)));
  }
  return icon;
}
