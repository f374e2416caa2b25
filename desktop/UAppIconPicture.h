#pragma once
// The program's icon as the build draws it: a ship before a ringed planet on a dark rounded
// tile. Drawn in code at every size the icon theme and the windows need, so that all of
// them are one picture.

#include <QImage>
#include <array>

// The sizes installed in the icon theme, in pixels.
inline constexpr std::array<int, 3> kAppIconThemeSizes = {48, 128, 256};
// The sizes the windows carry, in pixels.
inline constexpr std::array<int, 3> kAppIconWindowSizes = {16, 32, 48};
// The pixel format of the windows' sizes as built into the program, row after row.
inline constexpr QImage::Format kAppIconWindowFormat = QImage::Format_RGBA8888_Premultiplied;

// The icon drawn at size x size pixels; transparent outside its tile.
QImage DrawAppIcon(int size);
