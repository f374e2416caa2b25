#pragma once
// The program's bitmap directory, shared by the main window and every ship sheet.

#include <QString>

// Marks that no usable bitmap directory is known. Kept in memory only.
inline const QString kNoBitmaps = QStringLiteral("NO HAY BITMAPS");

// The bitmap directory without a trailing separator, or kNoBitmaps.
extern QString DirBitmaps;
