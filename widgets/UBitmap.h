#pragma once
// Windows bitmap files read safely: a file is checked (a regular file of sane size whose
// headers promise no more than it holds) before it is decoded, and pictures shown by many
// windows are decoded once for all of them.

#include <QImage>
#include <QString>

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
