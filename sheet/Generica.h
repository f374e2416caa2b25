#pragma once
// The ship sheets' pictures: the one bitmap directory of the program, and the routines that
// show a picture of it or the captions that stand in for it.

#include <QString>

class QWidget;
class TImage;

// Marks that no usable bitmap directory is known. Kept in memory only.
inline const QString kNoBitmaps = QStringLiteral("NO HAY BITMAPS");

// The bitmap directory without a trailing separator, or kNoBitmaps.
extern QString DirBitmaps;

// Shows the picture file in image while on; off, or when the file cannot be loaded, the
// image is hidden and its two captions ("Imagen", "No disponible") shown instead.
void ShowPictureOrCaptions(TImage& image, QWidget& caption1, QWidget& caption2,
                           const QString& fileName, bool on);
// Loads the ship picture of a picture number from the bitmap directory. Without one the
// image holds nothing and shows the window through, so no other ship stays beneath the
// captions; false then.
bool LoadShipPicture(TImage& image, int picture);
