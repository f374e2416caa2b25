#pragma once
// What the main window and every ship sheet share about pictures: the bitmap directory,
// loading a bitmap file safely, painting it, and switching a sheet's pictures on and
// off. Also the one conversion of the game's texts for display.

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <string_view>

class QPainter;

class TFFichaBase;

// Marks that no usable bitmap directory is known. Kept in memory only.
inline const QString kNoBitmaps = QStringLiteral("NO HAY BITMAPS");

// The bitmap directory without a trailing separator, or kNoBitmaps.
extern QString DirBitmaps;

// The file to open for fileName: itself when it exists, else an entry of its directory
// whose name differs only in case, else fileName unchanged.
QString PictureFile(const QString& fileName);

// A Windows bitmap read from fileName; a null image when the file is missing, is not a
// regular file, is not a bitmap, is damaged or declares absurd dimensions.
QImage ReadBitmap(const QString& fileName);
// Whether ReadBitmap would find a picture there, judged from the file's headers and size
// without decoding its pixels.
bool BitmapReadable(const QString& fileName);

// ReadBitmap as PaintPicture draws it. Shared pictures are decoded once for all the
// windows that show the same file, and held as screen pixels; a picture that is not
// shared is held compact (an 8-bit picture at one byte a pixel).
QImage LoadBitmap(const QString& fileName, bool shared = true);
// Paints the part within area of a picture shown at size shown from the painter's origin,
// stretched to it by the nearest pixel; its pixels of colour clear are left unpainted.
// A LoadBitmap picture is drawn as it is, any other converted first.
void PaintPicture(QPainter& painter, const QImage& picture, QSize shown, QRect area,
                  std::optional<QRgb> clear);

// Switches the sheet's race picture, logo and ship picture on or off, then loads the
// ship picture (FichaImagen).
void FichaBMPOn(TFFichaBase* sheet, bool on);
// Loads the ship picture of the sheet's current hull, or shows its placeholders.
void FichaImagen(TFFichaBase* sheet);

// A text from the game's files (Windows-1252 bytes) as it is shown.
QString GameText(std::string_view bytes);
