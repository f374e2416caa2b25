#pragma once
// The program's icon. The build draws it (desktop/UAppIconPicture.h) into the desktop's
// icon theme at the large sizes, from which the desktop's menus and launchers take it,
// and at the small sizes the windows carry, which are built into the program as raw
// pixels: a start decodes nothing and loads no image reader for them.

#include <QIcon>

#include "desktop/UAppIconPicture.h"

// The icon at the windows' sizes. Needs a running QGuiApplication.
QIcon AppIcon();
