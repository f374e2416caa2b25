#pragma once
// The ship sheets' pictures: the one bitmap directory of the program, and switching a
// sheet's race picture, logo and ship picture on and off.

#include <QString>

class TFFichaBase;

// Marks that no usable bitmap directory is known. Kept in memory only.
inline const QString kNoBitmaps = QStringLiteral("NO HAY BITMAPS");

// The bitmap directory without a trailing separator, or kNoBitmaps.
extern QString DirBitmaps;

// Switches the sheet's race picture, logo and ship picture on or off, then loads the
// ship picture (FichaImagen).
void FichaBMPOn(TFFichaBase* sheet, bool on);
// Loads the ship picture of the sheet's current hull, or shows its placeholders.
void FichaImagen(TFFichaBase* sheet);
