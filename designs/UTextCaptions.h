#pragma once
// The captions of the program's text formats (a sheet's copy, the export file) in both
// languages, as one table: the Spanish source texts, whose English is the program's
// translation of the entry the windows show them with. Writers take the interface's
// language; readers accept either, so that a text written in one language reads back in
// the other. No caption of one kind reads as another kind's in either language.

#include <QString>
#include <optional>

#include "UTextLanguage.h"

enum class TCaption {
  // The rows and loads a copy gives back.
  Hull,
  Engines,
  Beams,
  Launchers,
  Bays,
  Fuel,
  Cargo,
  Torpedoes,
  Fighters,
  // The figures a copy shows and a paste passes over.
  Minefield,
  MCs,
  Duranium,
  Tritanium,
  Molybdenum,
  TotalMass,
  Mass,
  Crew,
  HullFuel,
  HullCargo,
  FuelCargo,
  Specials,
  // Words within a row or a figure.
  Level,
  Cost,
  Place,
  Mines,
  // An exported design's own lines.
  Design,
  Note,
  Created,
  Changed,
  Counts,
  // The words of the counts line.
  CountBeams,
  CountLaunchers,
  CountOrdnance,
  CountFuel,
  CountCargo,
};
inline constexpr int kCaptionCount = static_cast<int>(TCaption::CountCargo) + 1;

// The caption in a language.
QString CaptionText(TCaption caption, TLanguage language = TextLanguage());

// The caption text is in either language, if any.
std::optional<TCaption> CaptionOf(const QString& text);
