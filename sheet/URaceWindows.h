#pragma once
// Creates the window of a race (the race's own sheet class) and keeps the one record of
// which race windows are open.

class QWidget;
class TFFichaBase;

// A new window of race 0..10 (TFFFeds ... TFFColon) with the sheet's commands, owned by
// parent.
TFFichaBase* CreateRaceWindow(int race, QWidget* parent);

// Records window as the open window of its race, or none (null).
void SetRaceWindow(int race, TFFichaBase* window);
// The open window of a race, else null: null once the window has closed or gone.
TFFichaBase* RaceWindow(int race);
// True from the opening of a race's window until it closes.
bool RaceOpen(int race);
