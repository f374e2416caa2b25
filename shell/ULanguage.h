#pragma once
// The interface's language: the player's choice kept in brennic.ini, or the desktop's.
// Applying a language installs the program's translation and the toolkit's own (Spanish's
// program translation holds only the plural forms of its source texts, English needs no
// toolkit one) and tells every open window, which sets its texts again at once.

#include <QLocale>
#include <QString>

#include "designs/UTextLanguage.h"

// Where brennic.ini keeps the choice.
inline const QString kLanguageSection = QStringLiteral("OPTIONS");
inline const QString kLanguageKey = QStringLiteral("Language");

enum class TLanguageChoice { Automatic, Spanish, English };

// The ini value of a choice, and back (anything unknown is Automatic).
QString LanguageChoiceValue(TLanguageChoice choice);
TLanguageChoice LanguageChoiceOf(const QString& value);

// The language "Automático" gives on a desktop: Spanish for Spanish and for the C and
// POSIX locales, English for every other language.
TLanguage DesktopLanguage(const QLocale& desktop = QLocale::system());

TLanguage LanguageOf(TLanguageChoice choice, const QLocale& desktop = QLocale::system());

// The default locale a language sets: the desktop's where it speaks that language (its
// country's dates), else the language's own; whole numbers without grouping, as the sheet
// writes them.
QLocale LanguageLocale(TLanguage language, const QLocale& desktop = QLocale::system());

// Installs the translations of language (an application object must exist) and sets its
// locale as the default; returns whether every translation it needs was found.
bool ApplyLanguage(TLanguage language, const QLocale& desktop = QLocale::system());

// Removes every translation ApplyLanguage installed (the source texts, the toolkit's own)
// and gives the default locale back to the desktop.
void ClearLanguage();

// The language brennic.ini chooses, or the desktop's where it chooses none.
TLanguage StartLanguage(const QString& iniFileName);
