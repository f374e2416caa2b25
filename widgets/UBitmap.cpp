#include "UBitmap.h"

#include <QBuffer>
#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "UPaintPicture.h"
#include "catalogues/UFileLookup.h"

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
  reader.setAutoDetectImageFormat(false);  // no image plugin is asked, nor loaded
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
    return {};
  }
  return bytes;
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
  QImageReader reader(&buffer, "BMP");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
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
