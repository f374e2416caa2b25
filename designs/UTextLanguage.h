#pragma once
// The language the interface speaks, which the text formats (a sheet's copy, an export,
// the compare and plan copies) are written in. The shell sets it with the translation it
// installs; readers of those formats accept either language whatever it is.

#include <QString>

enum class TLanguage { Spanish, English };

TLanguage TextLanguage();
void SetTextLanguage(TLanguage language);

// A translation entry's text in a language, whatever language the interface speaks: the
// Spanish source (UTF-8) itself, or the program's English translation of it (the source
// where it has none).
QString TextIn(TLanguage language, const char* context, const char* source);
