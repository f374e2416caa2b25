#include "UDesign.h"

#include "catalogues/UCatalogues.h"
#include "catalogues/UGameText.h"

namespace {

// The record of a component: at its place when the name agrees there, else the first of
// that name; -1 when the catalogue has none.
int FindComponent(const std::vector<QString>& names, const TComponentPart& part) {
  const int count = static_cast<int>(names.size());
  if (part.index >= 0 && part.index < count &&
      SameName(names[static_cast<std::size_t>(part.index)], part.name)) {
    return part.index;
  }
  for (int index = 0; index < count; ++index) {
    if (SameName(names[static_cast<std::size_t>(index)], part.name)) return index;
  }
  return -1;
}

std::vector<QString> Names(const TComponentSpecs& specs) {
  std::vector<QString> names;
  for (int index = 0; index < specs.Count(); ++index)
    names.push_back(DataSetName(specs.NameAt(index)));
  return names;
}

TResources Part(const TComponentSpecs& specs, int index, std::int64_t cost, bool hasMass) {
  if (index < 0) return {};
  return {cost, specs.FieldAt(index, kTritanium), specs.FieldAt(index, kDuranium),
          specs.FieldAt(index, kMolybdenum), hasMass ? specs.FieldAt(index, kMass) : 0};
}

}  // namespace

bool SameName(const QString& a, const QString& b) {
  // Most names compared are trimmed already; the copies are made only where needed.
  if (a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0) return true;
  return QStringView(a).trimmed().compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}

QString DataSetName(const std::string& bytes) {
  QString name = QString::fromStdString(Cp1252ToUtf8(bytes));
  qsizetype end = name.size();
  while (end > 0 && (name.at(end - 1).isSpace() || name.at(end - 1).isNull() ||
                     name.at(end - 1).category() == QChar::Other_Control)) {
    --end;
  }
  return name.left(end).trimmed();
}

TDataSetIndex DataSetIndex() {
  TDataSetIndex names;
  if (!CataloguesAlive()) return names;
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    names.hulls.push_back(DataSetName(HullSpecs->EntryName(entry)));
  }
  names.engines = Names(*EngSpecs);
  names.beams = Names(*BeamSpecs);
  names.torpedoes = Names(*TorpSpecs);
  return names;
}

TResolvedDesign ResolveDesign(const TDesign& design) {
  return ResolveDesign(design, DataSetIndex());
}

TResolvedDesign ResolveDesign(const TDesign& design, const TDataSetIndex& names) {
  TResolvedDesign where;
  if (!CataloguesAlive() || names.hulls.size() != static_cast<std::size_t>(HullSpecs->Count())) {
    where.missing = QStringLiteral("no hay datos cargados");
    return where;
  }
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    const THullEntry& hull = HullSpecs->Entry(entry);
    if (hull.race == design.race && hull.hullNumber == design.hullNumber &&
        SameName(names.hulls[static_cast<std::size_t>(entry)], design.hull)) {
      where.hullEntry = entry;
      break;
    }
  }
  QStringList missing;
  if (where.hullEntry < 0) {
    missing << QStringLiteral("falta el casco %1 (n.º %2)").arg(design.hull).arg(design.hullNumber);
  }
  auto component = [&missing](const std::vector<QString>& records, const TComponentPart& part,
                              const char* what) {
    if (part.index < 0 && part.name.isEmpty()) return -1;
    const int index = FindComponent(records, part);
    if (index < 0) missing << QStringLiteral("falta %1 %2").arg(QLatin1String(what), part.name);
    return index;
  };
  where.engine = component(names.engines, design.engine, "el motor");
  where.beam = component(names.beams, design.beam, "el cañón");
  where.torpedo = component(names.torpedoes, design.torpedo, "el torpedo");
  where.missing = missing.join(QStringLiteral("; "));
  return where;
}

QString DesignExcess(const TDesign& design, int hullEntry) {
  auto field = [hullEntry](int code) -> std::int64_t {
    return HullSpecs->EntryField(hullEntry, code);
  };
  struct {
    std::int64_t value;
    std::int64_t limit;
    const char* what;
  } const checks[] = {
      {design.beams, field(kBeamMounts), "cañones"},
      {design.launchers,
       field(kFighterBays) > 0 ? field(kFighterBays)
                               : std::max<std::int64_t>(field(kTorpLaunchers), 0),
       "lanzadores"},
      // Ordnance only where the sheet shows its box: bays, or launchers fitted.
      {design.ordnance,
       field(kFighterBays) > 0 || (field(kTorpLaunchers) > 0 && design.launchers > 0)
           ? field(kCargo)
           : 0,
       "torpedos o cazas"},
      {design.fuel, field(kFuel), "Kt de fuel"},
      {design.cargo, field(kCargo), "Kt de carga"},
      {design.ordnance + design.cargo, field(kCargo), "Kt de carga y munición"},
  };
  for (const auto& check : checks) {
    if (check.value < 0 || check.value > std::max<std::int64_t>(check.limit, 0)) {
      return QStringLiteral("%1 %2: el casco admite %3")
          .arg(check.value)
          .arg(QLatin1String(check.what))
          .arg(std::max<std::int64_t>(check.limit, 0));
    }
  }
  return {};
}

TDesignFigures DesignFigures(const TDesign& design, const TResolvedDesign& where) {
  TDesignFigures figures;
  if (!CataloguesAlive() || where.hullEntry < 0) return figures;
  const int entry = where.hullEntry;
  auto code = [entry](int field) -> std::int64_t { return HullSpecs->EntryField(entry, field); };
  TLoadout& loadout = figures.loadout;
  loadout.hull.part = {code(kCost), code(kTritanium), code(kDuranium), code(kMolybdenum),
                       code(kMass)};
  loadout.hull.engines = code(kEngines);
  loadout.hull.beamMounts = code(kBeamMounts);
  loadout.hull.launchers = code(kTorpLaunchers);
  loadout.hull.fighterBays = code(kFighterBays);
  loadout.engine = Part(*EngSpecs, where.engine,
                        where.engine < 0 ? 0 : EngSpecs->FieldAt(where.engine, kCost), false);
  loadout.beam = Part(*BeamSpecs, where.beam,
                      where.beam < 0 ? 0 : BeamSpecs->FieldAt(where.beam, kCost), true);
  loadout.torpedo.launcher =
      Part(*TorpSpecs, where.torpedo,
           where.torpedo < 0 ? 0 : TorpSpecs->FieldAt(where.torpedo, kLauncherCost), true);
  if (where.torpedo >= 0) {
    loadout.torpedo.torpedoCost = TorpSpecs->FieldAt(where.torpedo, kCost);
    loadout.torpedo.techLevel = TorpSpecs->FieldAt(where.torpedo, kTechLevel);
  }
  // As the sheet holds them: counts cut to the mounts, a carrier's count its bays.
  loadout.beams = std::min(design.beams, std::max<std::int64_t>(loadout.hull.beamMounts, 0));
  loadout.launchers =
      loadout.hull.fighterBays > 0
          ? loadout.hull.fighterBays
          : std::min(design.launchers, std::max<std::int64_t>(loadout.hull.launchers, 0));
  loadout.ordnance = design.ordnance;
  loadout.fuel = design.fuel;
  loadout.cargo = design.cargo;
  loadout.race = design.race;
  figures.torpedoShip = loadout.hull.launchers > 0 && loadout.hull.fighterBays <= 0;
  figures.totals = ComputeTotals(loadout);
  figures.field = Minefield(loadout.ordnance, loadout.torpedo, design.race);
  return figures;
}
