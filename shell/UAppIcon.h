#pragma once
// The program's icon: a ship before a ringed planet on a dark rounded tile. It is drawn in
// code, so that the icons installed in the desktop's theme and the icon the windows carry
// are one picture, and a copy run from its build tree carries it too.

#include <QIcon>
#include <QImage>
#include <array>

// The sizes installed in the icon theme, in pixels.
inline constexpr std::array<int, 3> kAppIconSizes = {48, 128, 256};

// The icon drawn at size x size pixels; transparent outside its tile.
QImage DrawAppIcon(int size);

// The icon at each installed size, for the windows. Needs a running QGuiApplication.
QIcon AppIcon();
