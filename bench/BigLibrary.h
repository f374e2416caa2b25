#pragma once
// The designs of the library benchmarks: count designs spread over every hull and engine
// of the loaded data set, with a fuel load and a note each.

#include <QDateTime>
#include <vector>

#include "catalogues/UCatalogues.h"
#include "designs/UDesign.h"

inline std::vector<TDesign> BigLibraryDesigns(int count) {
  std::vector<TDesign> designs;
  designs.reserve(static_cast<std::size_t>(count));
  const QDateTime now = QDateTime::currentDateTimeUtc();
  for (int n = 0; n < count; ++n) {
    const int entry = n % HullSpecs->Count();
    TDesign design;
    design.name = QStringLiteral("Diseño %1").arg(n);
    design.race = HullSpecs->Entry(entry).race;
    design.hull = DataSetName(HullSpecs->EntryName(entry));
    design.hullNumber = HullSpecs->Entry(entry).hullNumber;
    const int engine = n % EngSpecs->Count();
    design.engine = {DataSetName(EngSpecs->NameAt(engine)), engine};
    design.fuel = n % 7;
    design.note = QStringLiteral("nota %1").arg(n % 97);
    design.created = design.changed = now;
    designs.push_back(design);
  }
  return designs;
}
