#include "Generica.h"

#include <QBuffer>
#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "URbase.h"
#include "catalogues/UCatalogues.h"
#include "catalogues/UFileLookup.h"
#include "catalogues/UGameText.h"

QString DirBitmaps;

namespace {

// The entry of fileName's directory that FindEntry finds for its name, if any.
std::optional<std::string> FindPicture(const QString& fileName) {
  const QFileInfo info(fileName);
  return FindEntry(info.path().toStdString(), info.fileName().toStdString());
}

// No picture of the program is anywhere near these; larger claims are damaged files.
constexpr int kMaxPictureSide = 8192;
constexpr std::uint64_t kMaxPictureBytes = 64 * 1024 * 1024;

std::uint32_t Le32(const QByteArray& bytes, int offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

// Enough of a file's start for its headers and colour table.
constexpr std::uint64_t kHeaderBytes = 2048;

// False when an uncompressed bitmap's header promises more pixel rows than the file of
// fileSize bytes holds: the decoder would fill the missing part with whatever it likes.
bool PixelsComplete(const QByteArray& header, qint64 fileSize) {
  constexpr int kHeaders = 14 + 16;  // file header and the info header up to compression
  if (header.size() < kHeaders + 4 || !header.startsWith("BM")) return false;
  const std::uint32_t pixelsAt = Le32(header, 10);
  const auto width = static_cast<std::int32_t>(Le32(header, 18));
  const auto height = static_cast<std::int32_t>(Le32(header, 22));
  const std::uint32_t bitCount = Le32(header, 28) & 0xFFFF;
  const std::uint32_t compression = Le32(header, 30);
  if (compression != 0 && compression != 3) return true;  // run-length data has no fixed size
  if (width <= 0 || width > kMaxPictureSide || height == 0 || std::abs(height) > kMaxPictureSide) {
    return false;
  }
  const std::int64_t rowBytes = (std::int64_t{width} * bitCount + 31) / 32 * 4;
  return std::int64_t{pixelsAt} + rowBytes * std::abs(height) <= fileSize;
}

// A bitmap file's bytes (only its start unless whole) once the file has passed every
// check short of decoding: a regular file within the size limit whose header the decoder
// understands, with sane dimensions and as many pixel rows as it promises. Else empty.
QByteArray CheckedBitmap(const QString& fileName, bool whole) {
  const std::optional<std::string> path = FindPicture(fileName);
  TRegularFile file;
  if (!path || !file.Open(*path) || file.Size() > kMaxPictureBytes) return {};
  QByteArray bytes(
      static_cast<qsizetype>(whole ? file.Size() : std::min(file.Size(), kHeaderBytes)),
      Qt::Uninitialized);
  bytes.resize(static_cast<qsizetype>(
      file.ReadStart({reinterpret_cast<std::uint8_t*>(bytes.data()), std::size_t(bytes.size())})));
  if (!PixelsComplete(bytes, whole ? bytes.size() : static_cast<qint64>(file.Size()))) return {};
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "BMP");
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
    return {};
  }
  return bytes;
}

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

// The picture in a form PaintPicture draws as it is. Compact: an 8-bit picture keeps its
// bytes where it can; otherwise 32-bit screen pixels.
QImage ForPainting(QImage picture, bool compact) {
  if (picture.isNull()) return picture;
  if (compact && picture.depth() <= 8) picture = picture.convertToFormat(QImage::Format_Indexed8);
  if (DrawnAsIs(picture) && (compact || picture.format() != QImage::Format_Indexed8)) {
    return picture;
  }
  return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

}  // namespace

QString PictureFile(const QString& fileName) {
  const std::optional<std::string> found = FindPicture(fileName);
  return found ? QString::fromStdString(*found) : fileName;
}

QImage ReadBitmap(const QString& fileName) {
  QByteArray bytes = CheckedBitmap(fileName, true);
  if (bytes.isEmpty()) return {};
  QBuffer buffer(&bytes);
  return QImageReader(&buffer, "BMP").read();
}

bool BitmapReadable(const QString& fileName) {
  return !CheckedBitmap(fileName, false).isEmpty();
}

QImage LoadBitmap(const QString& fileName, bool shared) {
  // A picture shown once stays compact; a shared one is drawn by many windows, under
  // every repaint of theirs, so it is turned into screen pixels once for all of them.
  if (!shared) return ForPainting(ReadBitmap(fileName), true);
  // Cost in KiB: room for every sheet picture of a full set of windows.
  static QCache<QString, QImage> pictures(16 * 1024);
  const QFileInfo info(PictureFile(fileName));
  const QString key = info.canonicalFilePath() + QLatin1Char('|') +
                      QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
                      QString::number(info.size());
  if (const QImage* found = pictures.object(key)) return *found;
  QImage picture = ForPainting(ReadBitmap(fileName), false);
  if (!picture.isNull()) {
    pictures.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
  }
  return picture;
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

void FichaBMPOn(TFFichaBase* sheet, bool on) {
  auto showPicture = [on](TImage* image, QWidget* caption1, QWidget* caption2,
                          const QString& fileName) {
    const bool shown = on && image->Load(fileName);
    image->setVisible(shown);
    caption1->setVisible(!shown);
    caption2->setVisible(!shown);
  };
  showPicture(sheet->ImagenRaza, sheet->Label21, sheet->Label22, sheet->FicheroRaza);
  showPicture(sheet->ImagenLogo, sheet->Label23, sheet->Label24, sheet->FicheroLogo);
  sheet->ImageNave->setVisible(on);
  FichaImagen(sheet);
}

void FichaImagen(TFFichaBase* sheet) {
  TImage* ship = sheet->ImageNave;
  bool loaded = false;
  if (!ship->isHidden() && CataloguesAlive()) {
    ship->SetTransparent(false);
    const QString fileName = DirBitmaps + QStringLiteral("/ZENDRA") +
                             QString::number(HullSpecs->GetHullPicture(sheet->Raza)) +
                             QStringLiteral(".BMP");
    loaded = ship->Load(fileName);
    if (!loaded) {
      ship->SetPicture(QImage());  // the previous ship must not stay under the captions
      ship->SetTransparent(true);
    }
  }
  sheet->Label19->setVisible(!loaded);
  sheet->Label20->setVisible(!loaded);
}

QString GameText(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}
