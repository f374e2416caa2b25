/*
 * Keeps one table row per caption, holding the Spanish source text and the translation context its
 * English is looked up under. CaptionText indexes the table by the enum's value, which a
 * compile-time check keeps in step with the row order. CaptionOf looks a text up in a hash built
 * once from both languages of every row. Because the English comes from the program's translation
 * file, written English and English read back both follow that file.
 */
#include "UTextCaptions.h"

#include <QHash>

namespace {

// A row's Spanish is both the text written in Spanish and the key its English translation is
// looked up by.
struct TCaptionRow {
  TCaption caption;
  const char* context;  // of the translation entry that gives the English
  const char* spanish;
};

// Spanish as the sheet has always copied it. The English is the program's translation of
// the same entry the windows show: the sheet's (TFFichaBase) where the sheet shows the
// caption as the copy writes it, else the captions' own (TCaption), which the comparison
// shows.
constexpr const char* kSheet = "TFFichaBase";
constexpr const char* kOwn = "TCaption";
// QT_TRANSLATE_NOOP leaves each text unchanged and only marks it for the translation tools under
// that context. The context in each row must match its macro's, or the lookup misses.
constexpr TCaptionRow kCaptions[kCaptionCount] = {
    {TCaption::Hull, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Casco")},
    {TCaption::Engines, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Motores")},
    {TCaption::Beams, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Cañones")},
    {TCaption::Launchers, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Launchers")},
    {TCaption::Bays, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Fighter Bays")},
    {TCaption::Fuel, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Fuel")},
    {TCaption::Cargo, kOwn, QT_TRANSLATE_NOOP("TCaption", "Carga")},
    {TCaption::Torpedoes, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Torpedoes")},
    {TCaption::Fighters, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Fighters")},
    {TCaption::Minefield, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Minfield size")},
    {TCaption::MCs, kOwn, QT_TRANSLATE_NOOP("TCaption", "MCs")},
    {TCaption::Duranium, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Duranium")},
    {TCaption::Tritanium, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Tritanium")},
    {TCaption::Molybdenum, kOwn, QT_TRANSLATE_NOOP("TCaption", "Molybdenium")},
    {TCaption::TotalMass, kOwn, QT_TRANSLATE_NOOP("TCaption", "Masa Total")},
    {TCaption::Mass, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Masa")},
    {TCaption::Crew, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "Dotación")},
    {TCaption::HullFuel, kOwn, QT_TRANSLATE_NOOP("TCaption", "Fuel casco")},
    {TCaption::HullCargo, kOwn, QT_TRANSLATE_NOOP("TCaption", "Carga casco")},
    {TCaption::FuelCargo, kOwn, QT_TRANSLATE_NOOP("TCaption", "Fuel+Cargo")},
    {TCaption::Specials, kOwn, QT_TRANSLATE_NOOP("TCaption", "Misiones Especials")},
    {TCaption::Level, kOwn, QT_TRANSLATE_NOOP("TCaption", "Tec Level")},
    {TCaption::Cost, kSheet, QT_TRANSLATE_NOOP("TFFichaBase", "MC")},
    {TCaption::Place, kOwn, QT_TRANSLATE_NOOP("TCaption", "n.º")},
    {TCaption::Mines, kOwn, QT_TRANSLATE_NOOP("TCaption", "Minas")},
    {TCaption::Design, kOwn, QT_TRANSLATE_NOOP("TCaption", "Diseño")},
    {TCaption::Note, kOwn, QT_TRANSLATE_NOOP("TCaption", "Nota")},
    {TCaption::Created, kOwn, QT_TRANSLATE_NOOP("TCaption", "Creado")},
    {TCaption::Changed, kOwn, QT_TRANSLATE_NOOP("TCaption", "Cambiado")},
    {TCaption::Counts, kOwn, QT_TRANSLATE_NOOP("TCaption", "Cuentas")},
    {TCaption::CountBeams, kOwn, QT_TRANSLATE_NOOP("TCaption", "cañones")},
    {TCaption::CountLaunchers, kOwn, QT_TRANSLATE_NOOP("TCaption", "lanzadores")},
    {TCaption::CountOrdnance, kOwn, QT_TRANSLATE_NOOP("TCaption", "munición")},
    {TCaption::CountFuel, kOwn, QT_TRANSLATE_NOOP("TCaption", "fuel")},
    {TCaption::CountCargo, kOwn, QT_TRANSLATE_NOOP("TCaption", "carga")},
};

// The caption's English, whatever language the interface speaks: readers take both.
QString English(const TCaptionRow& row) {
  // Always English, even when the interface speaks Spanish, so that readers can accept both
  // languages.
  return TextIn(TLanguage::English, row.context, row.spanish);
}

constexpr bool RowsInOrder() {
  for (int at = 0; at < kCaptionCount; ++at) {
    // Any row out of place or missing fails the build through the static_assert below.
    if (static_cast<int>(kCaptions[at].caption) != at) return false;
  }
  return true;
}
static_assert(RowsInOrder(), "one row per caption, in the order of TCaption");

}  // namespace

QString CaptionText(TCaption caption, TLanguage language) {
  // Because of the static_assert, the row at this index is always the caption asked for.
  const TCaptionRow& row = kCaptions[static_cast<int>(caption)];
  return language == TLanguage::English ? English(row) : QString::fromUtf8(row.spanish);
}

std::optional<TCaption> CaptionOf(const QString& text) {
  // Built once on the first call. Insert replaces an existing key, so a text shared by two rows
  // maps to the later row. A row without an English translation inserts its Spanish twice for the
  // same caption.
  static const QHash<QString, TCaption> byText = [] {
    QHash<QString, TCaption> texts;
    for (const TCaptionRow& row : kCaptions) {
      texts.insert(QString::fromUtf8(row.spanish), row.caption);
      texts.insert(English(row), row.caption);
    }
    return texts;
  }();
  const auto found = byText.constFind(text);
  // Text must match exactly, case and blanks included.
  if (found == byText.constEnd()) return std::nullopt;
  return *found;
}
