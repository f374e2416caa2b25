/*
 * Turns a hull ability's stored Windows-1252 bytes into the text shown in the current language.
 * The bytes are converted to UTF-8, and if they match one of the table's Spanish source texts,
 * that text is translated; any other text is returned as converted.
 */
#include "UHullSpecials.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "catalogues/UGameText.h"

namespace {

// This must match the context every QT_TRANSLATE_NOOP entry uses, or translate finds no
// translation.
constexpr char kContext[] = "HullSpecials";

}  // namespace

const std::array<const char*, 15> kHullSpecials = {
    QT_TRANSLATE_NOOP("HullSpecials", "Calienta planetas hasta los 50ºC"),
    QT_TRANSLATE_NOOP("HullSpecials", "Rayo Tachyon (Anti-Cloak)"),
    QT_TRANSLATE_NOOP("HullSpecials", "Enfría planetas hasta los 50ºC"),
    QT_TRANSLATE_NOOP("HullSpecials", "Bioscanner"),
    QT_TRANSLATE_NOOP("HullSpecials", "Generador de combustible"),
    QT_TRANSLATE_NOOP("HullSpecials", "Cloak"),
    QT_TRANSLATE_NOOP("HullSpecials", "Gravitronic"),
    QT_TRANSLATE_NOOP("HullSpecials", "GLORY"),
    QT_TRANSLATE_NOOP("HullSpecials", "Casino"),
    QT_TRANSLATE_NOOP("HullSpecials", "Hyperdrive"),
    QT_TRANSLATE_NOOP("HullSpecials", "Chunnel"),
    QT_TRANSLATE_NOOP("HullSpecials", "Calienta planets hasta los 100ºC"),
    QT_TRANSLATE_NOOP("HullSpecials", "Asalto Imperial"),
    QT_TRANSLATE_NOOP("HullSpecials", "Refinería (mineral -> fuel)"),
    QT_TRANSLATE_NOOP("HullSpecials", "Alquimia (supp. -> mineral)"),
};

QString HullSpecialText(std::string_view bytes) {
  const QString text = QString::fromStdString(Cp1252ToUtf8(bytes));
  // The table holds UTF-8 source texts, so the match is an exact byte comparison, accents and case
  // included.
  const QByteArray key = text.toUtf8();
  for (const char* special : kHullSpecials) {
    if (key == special) return QCoreApplication::translate(kContext, special);
  }
  return text;
}
