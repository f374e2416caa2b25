#pragma once
// The program's own translations, built into it. Spanish is the language of the source
// texts: its translation holds only the plural forms of the texts that count.

#include <QString>

// The resource that holds the translation into language (an ISO 639 code such as "en").
QString ProgramTranslationFile(const QString& language);
