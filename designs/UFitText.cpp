#include "UFitText.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "catalogues/UCatalogues.h"
#include "designs/UShipText.h"

namespace {

// The sheet's captions as its copy writes them (without a colon).
const QString kCapHull = QStringLiteral("Casco");
const QString kCapMotores = QStringLiteral("Motores");
const QString kCapCanones = QStringLiteral("Cañones");
const QString kCapLaunchers = QStringLiteral("Launchers");
const QString kCapBays = QStringLiteral("Fighter Bays");
const QString kCapFuel = QStringLiteral("Fuel");
const QString kCapCarga = QStringLiteral("Carga");
const QString kCapTorpedoes = QStringLiteral("Torpedoes");
const QString kCapFighters = QStringLiteral("Fighters");
const QString kCapMinfield = QStringLiteral("Minfield size");
const QString kCapMCs = QStringLiteral("MCs");
const QString kCapDuranium = QStringLiteral("Duranium");
const QString kCapTritanium = QStringLiteral("Tritanium");
const QString kCapMolybdenium = QStringLiteral("Molybdenium");
const QString kCapMasaTotal = QStringLiteral("Masa Total");
const QString kCapLevel = QStringLiteral("Tec Level");
const QString kCapCost = QStringLiteral("MC");

// Captions of figures the sheet shows but recomputes, or of the hull's own data: a copy
// may carry them, a paste passes them over.
const QStringList kDisplayOnly = {kCapMinfield,
                                  kCapMCs,
                                  kCapDuranium,
                                  kCapTritanium,
                                  kCapMolybdenium,
                                  kCapMasaTotal,
                                  QStringLiteral("Masa"),
                                  QStringLiteral("Dotación"),
                                  QStringLiteral("Fuel casco"),
                                  QStringLiteral("Carga casco"),
                                  QStringLiteral("Fuel+Cargo"),
                                  QStringLiteral("Misiones Especials"),
                                  QStringLiteral("Misiones Especiales"),
                                  QStringLiteral("Campo de minas"),
                                  QStringLiteral("Minerales"),
                                  QStringLiteral("Hangares")};

constexpr std::int64_t kLargest = 1'000'000'000;

struct TLine {
  int number = 0;
  QString text;
  QString caption;  // before the first ": ", trimmed; empty without one
  QString value;
};

// A row of the component grid: "3 x Name, Tec Level 2, 45 MC", each part optional.
struct TRowRead {
  const TLine* line = nullptr;
  std::optional<std::int64_t> count;
  QString name;
  std::optional<std::int64_t> level;
};

class TReader {
 public:
  TReader(const QStringList& empires, int race) : empires_(empires), race_(race) {}
  TFitReading Read(const QString& text, int firstLine);

 private:
  void Fail(const TLine* line, const QString& why) {
    errors_.push_back(
        {line != nullptr ? line->number : 0, line != nullptr ? line->text : QString(), why});
  }
  static std::optional<std::int64_t> Number(const QString& text);
  std::optional<TRowRead> Row(const TLine& line);
  std::optional<std::int64_t> Amount(const TLine& line, const QString& suffix);
  int Component(const TComponentSpecs& specs, const TRowRead& row, int lowest, const char* what);
  int Hull(int race, const QString& name, const std::optional<TRowRead>& hullRow);
  std::optional<std::int64_t> Load(const std::vector<const TLine*>& lines, const QString& caption,
                                   std::int64_t capacity);

  const QStringList& empires_;
  int race_;
  std::vector<TFitError> errors_;
};

std::optional<std::int64_t> TReader::Number(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  if (!ok || value < -kLargest || value > kLargest) return std::nullopt;
  return value;
}

std::optional<TRowRead> TReader::Row(const TLine& line) {
  TRowRead row;
  row.line = &line;
  QStringList parts = line.value.split(QStringLiteral(", "));
  const QString costSuffix = QLatin1Char(' ') + kCapCost;
  if (!parts.isEmpty() && parts.last().endsWith(costSuffix)) {
    if (!Number(parts.last().chopped(costSuffix.size()))) {
      Fail(&line, QStringLiteral("no se puede leer el coste"));
      return std::nullopt;
    }
    parts.removeLast();
  }
  const QString levelPrefix = kCapLevel + QLatin1Char(' ');
  if (!parts.isEmpty() && parts.last().startsWith(levelPrefix)) {
    row.level = Number(parts.last().mid(levelPrefix.size()));
    if (!row.level) {
      Fail(&line, QStringLiteral("no se puede leer el nivel"));
      return std::nullopt;
    }
    parts.removeLast();
  }
  const QString what = parts.join(QStringLiteral(", ")).trimmed();
  static const QRegularExpression countAndName(QStringLiteral("^(-?\\d+) x (.*)$"));
  if (const QRegularExpressionMatch match = countAndName.match(what); match.hasMatch()) {
    row.count = Number(match.captured(1));
    row.name = match.captured(2).trimmed();
  } else if (Number(what)) {
    row.count = Number(what);
  } else {
    row.name = what;
  }
  if (what.isEmpty() && !row.level) {
    Fail(&line, QStringLiteral("no se puede leer"));
    return std::nullopt;
  }
  return row;
}

std::optional<std::int64_t> TReader::Amount(const TLine& line, const QString& suffix) {
  QString value = line.value.section(QStringLiteral(", "), 0, 0).trimmed();
  if (!suffix.isEmpty() && value.endsWith(suffix)) value.chop(suffix.size());
  std::optional<std::int64_t> amount = Number(value);
  if (!amount) Fail(&line, QStringLiteral("no se puede leer la cantidad"));
  return amount;
}

// A record of that name; of several, the one whose level the row shows.
int TReader::Component(const TComponentSpecs& specs, const TRowRead& row, int lowest,
                       const char* what) {
  if (row.name.isEmpty()) {
    Fail(row.line, QStringLiteral("falta el nombre del %1").arg(QLatin1String(what)));
    return -1;
  }
  int found = -1;
  for (int index = 0; index < specs.Count(); ++index) {
    if (!SameName(DataSetName(specs.NameAt(index)), row.name)) continue;
    const std::int64_t level =
        std::clamp<std::int64_t>(specs.FieldAt(index, kTechLevel), lowest, 10);
    if (found < 0) found = index;
    if (row.level && *row.level == level) return index;
  }
  if (found < 0) {
    Fail(row.line,
         QStringLiteral("los datos no tienen el %1 «%2»").arg(QLatin1String(what), row.name));
  }
  return found;
}

int TReader::Hull(int race, const QString& name, const std::optional<TRowRead>& hullRow) {
  int found = -1;
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    if (HullSpecs->Entry(entry).race != race ||
        !SameName(DataSetName(HullSpecs->EntryName(entry)), name)) {
      continue;
    }
    if (found < 0) found = entry;
    const std::int64_t level =
        std::clamp<std::int64_t>(HullSpecs->EntryField(entry, kTechLevel), 1, 10);
    if (hullRow && hullRow->level && *hullRow->level == level) return entry;
  }
  return found;
}

// Fuel or cargo loaded. A copy that also carries the hull's tank or hold under the same
// caption has two such lines; the one that is not the capacity is the load.
std::optional<std::int64_t> TReader::Load(const std::vector<const TLine*>& lines,
                                          const QString& caption, std::int64_t capacity) {
  if (lines.empty()) {
    Fail(nullptr, QStringLiteral("falta la línea «%1»").arg(caption));
    return std::nullopt;
  }
  if (lines.size() > 2) {
    Fail(lines[2], QStringLiteral("línea repetida"));
    return std::nullopt;
  }
  std::vector<std::int64_t> values;
  for (const TLine* line : lines) {
    const std::optional<std::int64_t> amount = Amount(*line, QStringLiteral(" Kt"));
    if (!amount) return std::nullopt;
    values.push_back(*amount);
  }
  const TLine* line = lines.front();
  std::int64_t load = values.front();
  if (values.size() == 2) {
    if (values.front() == capacity) {
      line = lines.back();
      load = values.back();
    } else if (values.back() != capacity) {
      Fail(lines.back(), QStringLiteral("línea repetida"));
      return std::nullopt;
    }
  }
  if (load < 0 || load > std::max<std::int64_t>(capacity, 0)) {
    Fail(line, QStringLiteral("%1 Kt: el casco admite %2 Kt")
                   .arg(load)
                   .arg(std::max<std::int64_t>(capacity, 0)));
    return std::nullopt;
  }
  return load;
}

TFitReading TReader::Read(const QString& text, int firstLine) {
  std::vector<TLine> lines;
  const QStringList raw = text.split(QLatin1Char('\n'));
  for (qsizetype at = 0; at < raw.size(); ++at) {
    QString line = raw.at(at);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    TLine read{firstLine + static_cast<int>(at), line, {}, {}};
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    if (colon > 0) {
      read.caption = line.left(colon).trimmed();
      read.value = line.mid(colon + 2).trimmed();
    }
    lines.push_back(read);
  }
  TFitReading result;
  auto failed = [&result, this] {
    result.error = *std::min_element(
        errors_.begin(), errors_.end(), [](const TFitError& a, const TFitError& b) {
          // The text as a whole (line 0) comes after every line.
          auto key = [](int line) { return line == 0 ? std::numeric_limits<int>::max() : line; };
          return key(a.line) < key(b.line);
        });
    return result;
  };
  if (lines.size() < 2) {
    Fail(nullptr, QStringLiteral("el texto no es una ficha"));
    return failed();
  }

  // The title: the race's full name and the hull's.
  const TLine& title = lines.front();
  int race = -1;
  for (int r = 0; r < empires_.size(); ++r) {
    const QString prefix = empires_.at(r) + QStringLiteral(": ");
    if (title.text.startsWith(prefix) &&
        (race < 0 || empires_.at(r).size() > empires_.at(race).size())) {
      race = r;
    }
  }
  if (race < 0) {
    Fail(&title, QStringLiteral("no empieza por el nombre de una raza"));
    return failed();
  }
  if (race_ >= 0 && race != race_) {
    Fail(&title,
         QStringLiteral("es una ficha de %1, no de %2").arg(empires_.at(race), empires_.at(race_)));
    return failed();
  }
  const QString hullName = title.text.mid(empires_.at(race).size() + 2).trimmed();
  if (!CataloguesAlive()) {
    Fail(nullptr, QStringLiteral("no hay datos cargados"));
    return failed();
  }

  // The lines by caption.
  std::map<QString, const TLine*> rows;
  std::vector<const TLine*> fuel, cargo, loose;
  const QStringList rowCaptions = {kCapHull, kCapMotores,   kCapCanones, kCapLaunchers,
                                   kCapBays, kCapTorpedoes, kCapFighters};
  for (std::size_t at = 1; at < lines.size(); ++at) {
    const TLine& line = lines[at];
    if (line.caption == kCapFuel) {
      fuel.push_back(&line);
    } else if (line.caption == kCapCarga) {
      cargo.push_back(&line);
    } else if (rowCaptions.contains(line.caption)) {
      if (rows.count(line.caption) != 0) {
        Fail(&line, QStringLiteral("línea repetida"));
      } else {
        rows[line.caption] = &line;
      }
    } else if (!kDisplayOnly.contains(line.caption)) {
      loose.push_back(&line);
    }
  }
  auto row = [&rows, this](const QString& caption) -> std::optional<TRowRead> {
    const auto found = rows.find(caption);
    if (found == rows.end()) return std::nullopt;
    return Row(*found->second);
  };
  auto line = [&rows](const QString& caption) -> const TLine* {
    const auto found = rows.find(caption);
    return found == rows.end() ? nullptr : found->second;
  };

  const std::optional<TRowRead> hullRow = row(kCapHull);
  const int entry = Hull(race, hullName, hullRow);
  if (entry < 0) {
    Fail(&title, QStringLiteral("%1 no tiene el casco «%2»").arg(empires_.at(race), hullName));
    return failed();
  }
  auto code = [entry](int field) -> std::int64_t { return HullSpecs->EntryField(entry, field); };
  const TSpecials specials = SpecialsOfHull(HullSpecs->Entry(entry).hullNumber);
  for (const TLine* other : loose) {
    const QString ability = other->caption.isEmpty() ? other->text : other->value;
    if (!SameName(ability, DataSetName(specials.first)) &&
        !SameName(ability, DataSetName(specials.second))) {
      Fail(other, QStringLiteral("no se puede leer"));
    }
  }

  TDesign design;
  design.race = race;
  design.hull = DataSetName(HullSpecs->EntryName(entry));
  design.hullNumber = HullSpecs->Entry(entry).hullNumber;
  auto component = [](const TComponentSpecs& specs, int index) {
    return index < 0 ? TComponentPart{} : TComponentPart{DataSetName(specs.NameAt(index)), index};
  };

  if (const std::optional<TRowRead> engines = row(kCapMotores)) {
    design.engine = component(*EngSpecs, Component(*EngSpecs, *engines, 1, "motor"));
  } else if (line(kCapMotores) == nullptr) {
    Fail(nullptr, QStringLiteral("falta la línea «%1»").arg(kCapMotores));
  }

  const std::int64_t mounts = code(kBeamMounts);
  if (const std::optional<TRowRead> beams = row(kCapCanones)) {
    if (mounts <= 0) {
      Fail(beams->line, QStringLiteral("el casco no lleva cañones"));
    } else if (!beams->count || *beams->count < 0 || *beams->count > mounts) {
      Fail(beams->line, QStringLiteral("el casco admite de 0 a %1 cañones").arg(mounts));
    } else {
      design.beams = *beams->count;
      design.beam = component(*BeamSpecs, Component(*BeamSpecs, *beams, 0, "cañón"));
    }
  } else if (mounts > 0 && line(kCapCanones) == nullptr) {
    Fail(nullptr, QStringLiteral("falta la línea «%1»").arg(kCapCanones));
  }

  const std::int64_t bays = code(kFighterBays);
  const std::int64_t tubes = code(kTorpLaunchers);
  const QString fourth = bays > 0 ? kCapBays : (tubes > 0 ? kCapLaunchers : QString());
  for (const QString& caption : {kCapLaunchers, kCapBays}) {
    if (caption != fourth && line(caption) != nullptr) {
      Fail(line(caption), caption == kCapBays ? QStringLiteral("el casco no lleva hangares")
                                              : QStringLiteral("el casco no lleva lanzadores"));
    }
  }
  if (!fourth.isEmpty()) {
    if (const std::optional<TRowRead> launchers = row(fourth)) {
      if (bays > 0) {
        design.launchers = bays;
        if (!launchers->name.isEmpty()) {
          design.torpedo = component(*TorpSpecs, Component(*TorpSpecs, *launchers, 1, "torpedo"));
        }
      } else if (!launchers->count || *launchers->count < 0 || *launchers->count > tubes) {
        Fail(launchers->line, QStringLiteral("el casco admite de 0 a %1 lanzadores").arg(tubes));
      } else {
        design.launchers = *launchers->count;
        design.torpedo = component(*TorpSpecs, Component(*TorpSpecs, *launchers, 1, "torpedo"));
      }
    } else if (line(fourth) == nullptr) {
      Fail(nullptr, QStringLiteral("falta la línea «%1»").arg(fourth));
    }
  }

  const std::int64_t hold = std::max<std::int64_t>(code(kCargo), 0);
  const TLine* ordnanceLine = nullptr;
  for (const QString& caption : {kCapTorpedoes, kCapFighters}) {
    const TLine* ordnance = line(caption);
    if (ordnance == nullptr) continue;
    const bool fits = caption == kCapFighters ? bays > 0 : (bays <= 0 && tubes > 0);
    if (!fits) {
      Fail(ordnance, caption == kCapFighters ? QStringLiteral("el casco no lleva cazas")
                                             : QStringLiteral("el casco no lleva torpedos"));
      continue;
    }
    const std::optional<std::int64_t> amount = Amount(*ordnance, QString());
    if (!amount) continue;
    ordnanceLine = ordnance;
    if (*amount < 0 || *amount > hold) {
      Fail(ordnance, QStringLiteral("%1: el casco admite de 0 a %2").arg(*amount).arg(hold));
    } else if (*amount > 0 && bays <= 0 && design.launchers <= 0) {
      Fail(ordnance, QStringLiteral("sin lanzadores no se llevan torpedos"));
    } else {
      design.ordnance = *amount;
    }
  }

  if (const std::optional<std::int64_t> load = Load(fuel, kCapFuel, code(kFuel)))
    design.fuel = *load;
  if (const std::optional<std::int64_t> load = Load(cargo, kCapCarga, code(kCargo))) {
    design.cargo = *load;
    if (design.cargo + design.ordnance > hold) {
      const TLine* later = ordnanceLine != nullptr && ordnanceLine->number > cargo.front()->number
                               ? ordnanceLine
                               : cargo.front();
      Fail(later, QStringLiteral("carga y munición suman %1 Kt: la bodega admite %2 Kt")
                      .arg(design.cargo + design.ordnance)
                      .arg(hold));
    }
  }
  if (errors_.empty()) {
    if (const QString excess = DesignExcess(design, entry); !excess.isEmpty())
      Fail(nullptr, excess);
  }
  if (!errors_.empty()) return failed();
  result.design = design;
  return result;
}

QString Level(std::int64_t level, std::int64_t lowest) {
  return QString::number(std::clamp<std::int64_t>(level, lowest, 10));
}

}  // namespace

QString TFitError::Message() const {
  if (line == 0) return why;
  return QStringLiteral("Línea %1 («%2»): %3").arg(line).arg(text, why);
}

bool IsFit(const QString& text) {
  int lines = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (!line.trimmed().isEmpty()) ++lines;
  }
  return lines >= 2;
}

TFitReading ReadFit(const QString& text, const QStringList& empires, int race, int firstLine) {
  return TReader(empires, race).Read(text, firstLine);
}

QString FitText(const TDesign& design, const QStringList& empires) {
  const TResolvedDesign where = ResolveDesign(design);
  if (!where.Ok() || design.race < 0 || design.race >= empires.size()) return {};
  const TDesignFigures figures = DesignFigures(design, where);
  const TLoadout& loadout = figures.loadout;
  const TLoadoutTotals& totals = figures.totals;
  const int entry = where.hullEntry;
  auto number = [](std::int64_t value) { return QString::number(value); };
  auto kt = [](std::int64_t value) { return QString::number(value) + QStringLiteral(" Kt"); };
  auto name = [](const TComponentSpecs& specs, int index) {
    return index < 0 ? QString() : DataSetName(specs.NameAt(index));
  };
  auto level = [](const TComponentSpecs& specs, int index, std::int64_t lowest) {
    return index < 0 ? QString() : Level(specs.FieldAt(index, kTechLevel), lowest);
  };
  TShipTextSheet sheet;
  sheet.empire = empires.at(design.race);
  sheet.hullName = DataSetName(HullSpecs->EntryName(entry));
  sheet.levelCaption = kCapLevel;
  sheet.costCaption = kCapCost;
  sheet.rows.push_back({kCapHull,
                        {},
                        {},
                        Level(HullSpecs->EntryField(entry, kTechLevel), 1),
                        number(loadout.hull.part.mc)});
  sheet.rows.push_back({kCapMotores, number(loadout.hull.engines), name(*EngSpecs, where.engine),
                        level(*EngSpecs, where.engine, 1), number(totals.engineCost)});
  if (loadout.hull.beamMounts > 0) {
    sheet.rows.push_back({kCapCanones, number(loadout.beams), name(*BeamSpecs, where.beam),
                          level(*BeamSpecs, where.beam, 0), number(totals.beamCost)});
  }
  const bool bays = loadout.hull.fighterBays > 0;
  const bool tubes = loadout.hull.launchers > 0;
  if (bays || tubes) {
    sheet.rows.push_back({bays ? kCapBays : kCapLaunchers, number(loadout.launchers),
                          tubes ? name(*TorpSpecs, where.torpedo) : QString(),
                          tubes ? level(*TorpSpecs, where.torpedo, 1) : QString(),
                          bays ? QStringLiteral("0") : number(totals.launcherCost)});
  }
  sheet.figures.push_back({kCapFuel, kt(loadout.fuel)});
  sheet.figures.push_back({kCapCarga, kt(loadout.cargo)});
  const bool ordnance = bays || (tubes && loadout.launchers > 0);
  if (ordnance) {
    sheet.figures.push_back({bays ? kCapFighters : kCapTorpedoes,
                             number(loadout.ordnance) + QStringLiteral(", ") +
                                 number(totals.ordnanceCost) + QLatin1Char(' ') + kCapCost});
  }
  if (tubes && loadout.launchers > 0) {
    sheet.figures.push_back(
        {kCapMinfield, number(figures.field.mines) + QStringLiteral(" Minas, ") +
                           number(figures.field.radius) + QStringLiteral(" LY")});
  }
  sheet.figures.push_back({kCapMCs, number(totals.total.mc)});
  sheet.figures.push_back({kCapDuranium, kt(totals.total.duranium)});
  sheet.figures.push_back({kCapTritanium, kt(totals.total.tritanium)});
  sheet.figures.push_back({kCapMolybdenium, kt(totals.total.molybdenum)});
  sheet.figures.push_back({kCapMasaTotal, kt(totals.total.mass)});
  return ShipText(sheet);
}
