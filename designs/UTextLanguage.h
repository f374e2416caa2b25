#pragma once
// The language the interface speaks, which the text formats (a sheet's copy, an export,
// the compare and plan copies) are written in. The shell sets it with the translation it
// installs; readers of those formats accept either language whatever it is.

enum class TLanguage { Spanish, English };

TLanguage TextLanguage();
void SetTextLanguage(TLanguage language);
