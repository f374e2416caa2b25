/*
 * Holds the text language in one file-level variable, Spanish until it is set, and gives a source
 * text in either language. English comes from a translator of this file's own, loaded on the first
 * English request and kept for the program's life, so it does not depend on the translation the
 * interface installs.
 */
#include "UTextLanguage.h"

#include <QTranslator>

#include "translations/UTranslations.h"

namespace {
TLanguage current = TLanguage::Spanish;
}

TLanguage TextLanguage() {
  return current;
}

void SetTextLanguage(TLanguage language) {
  current = language;
}

QString TextIn(TLanguage language, const char* context, const char* source) {
  if (language == TLanguage::Spanish) return QString::fromUtf8(source);
  // The program's English translation, read once apart from the one the interface uses.
  static QTranslator translator;
  // Loaded once. If the load fails, every English request falls back to the Spanish source.
  static const bool loaded = translator.load(ProgramTranslationFile(QStringLiteral("en")));
  const QString text = loaded ? translator.translate(context, source) : QString();
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}
