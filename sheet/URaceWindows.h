#pragma once
// Creates the window of a race: the race's own sheet class.

class QWidget;
class TFFichaBase;

// A new window of race 0..10 (TFFFeds ... TFFColon), owned by parent.
TFFichaBase* CreateRaceWindow(int race, QWidget* parent);
