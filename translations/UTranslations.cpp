/*
 * Maps a language code to its built-in translation resource, so "en" gives ":/i18n/brennic_en.qm".
 */
#include "UTranslations.h"

QString ProgramTranslationFile(const QString& language) {
  return QStringLiteral(":/i18n/brennic_%1.qm").arg(language);
}
