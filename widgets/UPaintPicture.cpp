#include "UPaintPicture.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Whether PaintPicture draws the picture as it is: 8-bit with opaque colours only, so
// that painting needs no blending, or 32-bit screen pixels.
bool DrawnAsIs(const QImage& picture) {
  switch (picture.format()) {
    case QImage::Format_Indexed8: {
      const QList<QRgb> colours = picture.colorTable();
      return std::all_of(colours.begin(), colours.end(), [](QRgb c) { return qAlpha(c) == 255; });
    }
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;
    default:
      return false;
  }
}

}  // namespace

QImage ForPainting(QImage picture, bool compact) {
  if (picture.isNull()) return picture;
  if (compact && picture.depth() <= 8) picture = picture.convertToFormat(QImage::Format_Indexed8);
  if (DrawnAsIs(picture) && (compact || picture.format() != QImage::Format_Indexed8)) {
    return picture;
  }
  return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

void PaintPicture(QPainter& painter, const QImage& picture, QSize shown, QRect area,
                  std::optional<QRgb> clear) {
  area &= QRect(QPoint(0, 0), shown);
  if (picture.isNull() || area.isEmpty()) return;
  if (!DrawnAsIs(picture)) {
    PaintPicture(painter, ForPainting(picture, false), shown, area, clear);
    return;
  }
  const bool indexed = picture.format() == QImage::Format_Indexed8;
  if (!indexed && !clear && shown == picture.size()) {
    // Screen pixels as they are. The whole picture under a clip: drawing a part of it
    // takes the toolkit's slower path.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawImage(QPoint(0, 0), picture);
    painter.restore();
    return;
  }
  // A damaged file may use indices its table lacks: those are black.
  std::array<QRgb, 256> colours;
  colours.fill(qRgb(0, 0, 0));
  const QList<QRgb> table = picture.colorTable();
  std::copy_n(table.begin(), std::min<qsizetype>(table.size(), 256), colours.begin());
  // Nearest pixel: the picture's pixel under the centre of each shown one.
  auto nearest = [](int at, int from, int to) {
    return static_cast<int>((2 * std::int64_t{at} + 1) * from / (2 * std::int64_t{to}));
  };
  std::vector<int> columns(static_cast<std::size_t>(area.width()));
  for (int i = 0; i < area.width(); ++i) {
    columns[static_cast<std::size_t>(i)] = nearest(area.left() + i, picture.width(), shown.width());
  }
  // A band of rows at a time: small enough to stay in the cache and out of fresh pages.
  const int bandRows = std::max(1, 16384 / area.width());
  const bool opaque = !clear && picture.format() != QImage::Format_ARGB32_Premultiplied;
  QImage band(area.width(), std::min(bandRows, area.height()),
              opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  const std::size_t rowBytes = columns.size() * sizeof(QRgb);
  for (int top = area.top(); top <= area.bottom(); top += band.height()) {
    const int rows = std::min(band.height(), area.bottom() + 1 - top);
    int previous = -1;  // the picture's row drawn into the band's previous row
    for (int row = 0; row < rows; ++row) {
      const int source = nearest(top + row, picture.height(), shown.height());
      auto* out = reinterpret_cast<QRgb*>(band.scanLine(row));
      if (source == previous) {  // stretched taller: the same row again
        std::memcpy(out, band.constScanLine(row - 1), rowBytes);
        continue;
      }
      previous = source;
      const uchar* line = picture.constScanLine(source);
      if (indexed) {
        for (std::size_t i = 0; i < columns.size(); ++i) out[i] = colours[line[columns[i]]];
      } else {
        const auto* pixels = reinterpret_cast<const QRgb*>(line);
        for (std::size_t i = 0; i < columns.size(); ++i) out[i] = pixels[columns[i]];
      }
      if (clear) std::replace(out, out + columns.size(), *clear, QRgb{0});
    }
    painter.drawImage(QPoint(area.left(), top), band, QRect(0, 0, area.width(), rows));
  }
}
