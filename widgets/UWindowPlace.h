#pragma once
// Where the windows the program adds (library, comparison, plan) open, and how a window
// comes back to the front. The sheets, hull tables and info windows stay on top of ordinary
// windows, so these windows stay on top too, or they would open under them.

class QSize;
class QString;
class QWidget;

// Makes the window stay on top and gives it a place inside the available area of the
// screen of the active window (else the primary screen), centred there, at the size wanted
// or as much of it as fits with the window manager's frame. Call before it is first shown.
void PlaceAboveSheets(QWidget& window, const QSize& wanted);

// Shows the window, restores it when minimised, raises and activates it.
void BringToFront(QWidget& window);

// The least width of a window whose title bar shows title whole: the title in the toolkit's
// default font made bold, as window managers draw titles, and room for the bar's buttons.
int TitleWidth(const QString& title);
