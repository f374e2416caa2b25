#pragma once
// The program's icon as the build draws it: a ship before a ringed planet on a dark rounded
// tile. Drawn in code at every size the icon theme and the windows need, so that all of
// them are one picture.

#include <QImage>

// The icon drawn at size x size pixels; transparent outside its tile.
QImage DrawAppIcon(int size);
