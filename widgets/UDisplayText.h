#pragma once
// The one conversion of the game's texts for display.

#include <QString>
#include <string_view>

// A text from the game's files (Windows-1252 bytes) as it is shown.
QString GameText(std::string_view bytes);
