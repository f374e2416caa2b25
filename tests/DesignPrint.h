/*
 * Gives GoogleTest a printer for designs, so a failed comparison of two designs shows every field
 * in braces, each part as name@index and both dates in ISO form with milliseconds.
 */
#pragma once
// Designs as GoogleTest prints them, field by field.

#include <ostream>

#include "designs/UDesign.h"

inline void PrintTo(const TDesign& d, std::ostream* out) {
  // Turns each QString into UTF-8 for the stream, so names with accents or quotes print readably.
  auto s = [](const QString& text) { return text.toStdString(); };
  *out << '{' << s(d.name) << " race " << d.race << " hull " << s(d.hull) << " #" << d.hullNumber
       << " engine " << s(d.engine.name) << '@' << d.engine.index << " beam " << s(d.beam.name)
       << '@' << d.beam.index << " torpedo " << s(d.torpedo.name) << '@' << d.torpedo.index
       << " counts " << d.beams << ' ' << d.launchers << ' ' << d.ordnance << ' ' << d.fuel << ' '
       << d.cargo << " note " << s(d.note) << " dates " << s(d.created.toString(Qt::ISODateWithMs))
       << ' ' << s(d.changed.toString(Qt::ISODateWithMs)) << '}';
}
