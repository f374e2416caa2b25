#pragma once
// Where the program's own windows (sheets, hull tables, info windows, library, comparison,
// plan) stand: above every window on the desktop (at first), or above the program's main
// window only, so that another program's window activated goes over them. Each window is
// kept here once and follows a change of the choice at once, staying where it is and
// shown as it was.

class QWidget;

bool AlwaysOnTop();
void SetAlwaysOnTop(bool on);

// The main window, which the kept windows stay above when not on top of every window: when
// it is activated or clicked they are raised again over it, without the activation, in the
// order the player last activated them.
void SetOwnerWindow(QWidget* owner);

// Keeps the window's place in the stacking as the choice says, now and after each change.
void KeepOnTop(QWidget& window);
