#include "UTextCaptions.h"

#include <QHash>

namespace {

struct TCaptionRow {
  TCaption caption;
  const char* spanish;
  const char* english;
};

// Spanish as the sheet has always copied it; English as the game's players write it.
constexpr TCaptionRow kCaptions[kCaptionCount] = {
    {TCaption::Hull, "Casco", "Hull"},
    {TCaption::Engines, "Motores", "Engines"},
    {TCaption::Beams, "Cañones", "Beams"},
    {TCaption::Launchers, "Launchers", "Launchers"},
    {TCaption::Bays, "Fighter Bays", "Fighter Bays"},
    {TCaption::Fuel, "Fuel", "Fuel"},
    {TCaption::Cargo, "Carga", "Cargo"},
    {TCaption::Torpedoes, "Torpedoes", "Torpedoes"},
    {TCaption::Fighters, "Fighters", "Fighters"},
    {TCaption::Minefield, "Minfield size", "Minefield Size"},
    {TCaption::MCs, "MCs", "MCs Needed"},
    {TCaption::Duranium, "Duranium", "Duranium"},
    {TCaption::Tritanium, "Tritanium", "Tritanium"},
    {TCaption::Molybdenum, "Molybdenium", "Molybdenum"},
    {TCaption::TotalMass, "Masa Total", "Total Mass"},
    {TCaption::Mass, "Masa", "Mass"},
    {TCaption::Crew, "Dotación", "Crew"},
    {TCaption::HullFuel, "Fuel casco", "Hull Fuel"},
    {TCaption::HullCargo, "Carga casco", "Hold"},
    {TCaption::FuelCargo, "Fuel+Cargo", "Fuel+Cargo"},
    {TCaption::Specials, "Misiones Especials", "Specials"},
    {TCaption::Level, "Tec Level", "Tech Level"},
    {TCaption::Cost, "MC", "MC"},
    {TCaption::Place, "n.º", "No."},
    {TCaption::Mines, "Minas", "Mines"},
    {TCaption::Design, "Diseño", "Design"},
    {TCaption::Note, "Nota", "Note"},
    {TCaption::Created, "Creado", "Created"},
    {TCaption::Changed, "Cambiado", "Changed"},
    {TCaption::Counts, "Cuentas", "Counts"},
    {TCaption::CountBeams, "cañones", "beams"},
    {TCaption::CountLaunchers, "lanzadores", "launchers"},
    {TCaption::CountOrdnance, "munición", "ordnance"},
    {TCaption::CountFuel, "fuel", "fuel"},
    {TCaption::CountCargo, "carga", "cargo"},
};

constexpr bool RowsInOrder() {
  for (int at = 0; at < kCaptionCount; ++at) {
    if (static_cast<int>(kCaptions[at].caption) != at) return false;
  }
  return true;
}
static_assert(RowsInOrder(), "one row per caption, in the order of TCaption");

}  // namespace

QString CaptionText(TCaption caption, TLanguage language) {
  const TCaptionRow& row = kCaptions[static_cast<int>(caption)];
  return QString::fromUtf8(language == TLanguage::English ? row.english : row.spanish);
}

std::optional<TCaption> CaptionOf(const QString& text) {
  static const QHash<QString, TCaption> byText = [] {
    QHash<QString, TCaption> texts;
    for (const TCaptionRow& row : kCaptions) {
      texts.insert(QString::fromUtf8(row.spanish), row.caption);
      texts.insert(QString::fromUtf8(row.english), row.caption);
    }
    return texts;
  }();
  const auto found = byText.constFind(text);
  if (found == byText.constEnd()) return std::nullopt;
  return *found;
}
