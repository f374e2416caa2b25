#pragma once
// The program's icon. The build draws it (desktop/UAppIconPicture.h) into the desktop's
// icon theme at the large sizes, from which the desktop's menus and launchers take it,
// and at the small sizes the windows carry, which are built into the program as raw
// pixels: a start decodes nothing and loads no image reader for them.

#include <QIcon>
#include <QImage>
#include <array>

// The sizes installed in the icon theme, in pixels.
inline constexpr std::array<int, 3> kAppIconThemeSizes = {48, 128, 256};
// The sizes the windows carry, in pixels.
inline constexpr std::array<int, 3> kAppIconWindowSizes = {16, 32, 48};
// The pixel format of the windows' sizes as built into the program, row after row.
inline constexpr QImage::Format kAppIconWindowFormat = QImage::Format_RGBA8888_Premultiplied;

// The icon at the windows' sizes. Needs a running QGuiApplication.
QIcon AppIcon();
