#pragma once
// The program's bitmap directory, shared by the main window and every ship sheet.

#include <QString>

// Marks that no usable bitmap directory is known. Kept in memory only.
inline const QString kNoBitmaps = QStringLiteral("NO HAY BITMAPS");

// The bitmap directory without a trailing separator, or kNoBitmaps.
extern QString DirBitmaps;

#include <string_view>

// A text from the game's files (Windows-1252 bytes) as it is shown.
QString GameText(std::string_view bytes);
