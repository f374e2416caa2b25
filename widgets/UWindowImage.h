#pragma once
// "Guardar imagen...": a picture of a window as drawn, saved as PNG where the player
// chooses, to post in a forum.

class QPixmap;
class QWidget;

// Asks where to save, then saves the window's picture; says so where it cannot. False when
// nothing was saved.
bool SaveWindowImage(QWidget& window);
// The same for a picture drawn beforehand.
bool SaveImage(const QPixmap& picture);
