#include "UFitText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "catalogues/UCatalogues.h"
#include "catalogues/UGameText.h"
#include "designs/UHullSpecials.h"
#include "designs/UShipText.h"
#include "designs/UTextCaptions.h"

namespace {

QString Cap(TCaption caption) {
  return CaptionText(caption);
}

// Figures the sheet shows but recomputes, or the hull's own data: a copy may carry them, a
// paste passes them over. Besides them, captions the sheet once showed.
bool DisplayOnly(const std::optional<TCaption>& caption, const QString& text) {
  static const QStringList kFormerCaptions = {
      QStringLiteral("Misiones Especiales"), QStringLiteral("Campo de minas"),
      QStringLiteral("Minerales"), QStringLiteral("Hangares"), QStringLiteral("Ore Needed")};
  if (!caption) return kFormerCaptions.contains(text);
  switch (*caption) {
    case TCaption::Minefield:
    case TCaption::MCs:
    case TCaption::Duranium:
    case TCaption::Tritanium:
    case TCaption::Molybdenum:
    case TCaption::TotalMass:
    case TCaption::Mass:
    case TCaption::Crew:
    case TCaption::HullFuel:
    case TCaption::HullCargo:
    case TCaption::FuelCargo:
    case TCaption::Specials:
      return true;
    default:
      return false;
  }
}

// What the reader says of a part it cannot find, by kind of part.
struct TPartWords {
  const char* missingName;
  const char* missingPart;  // %1: the name
};
constexpr TPartWords kEngineWords = {
    QT_TRANSLATE_NOOP("TFitReader", "falta el nombre del motor"),
    QT_TRANSLATE_NOOP("TFitReader", "los datos no tienen el motor «%1»")};
constexpr TPartWords kBeamWords = {
    QT_TRANSLATE_NOOP("TFitReader", "falta el nombre del cañón"),
    QT_TRANSLATE_NOOP("TFitReader", "los datos no tienen el cañón «%1»")};
constexpr TPartWords kTorpedoWords = {
    QT_TRANSLATE_NOOP("TFitReader", "falta el nombre del torpedo"),
    QT_TRANSLATE_NOOP("TFitReader", "los datos no tienen el torpedo «%1»")};

constexpr std::int64_t kLargest = 1'000'000'000;

// A line as the reader takes it: any Unicode blank (a no-break space from a forum, a tab)
// is a plain blank, and the blanks before and after it are gone.
QString Blanked(const QString& line) {
  QString blanked = line;
  for (QChar& character : blanked) {
    if (character.isSpace()) character = QLatin1Char(' ');
  }
  return blanked.trimmed();
}

// The race whose full name, in either language, begins the line followed by ": ", and the
// name's length; of names that begin alike, the longest. Race -1 when none does.
struct TTitleRace {
  int race = -1;
  qsizetype length = 0;
};
TTitleRace RaceOfTitle(const QString& line, const TEmpires& empires) {
  TTitleRace found;
  for (const QStringList* names : {&empires.names, &empires.otherNames}) {
    for (int r = 0; r < names->size(); ++r) {
      const QString& name = names->at(r);
      if (line.startsWith(name + QStringLiteral(": ")) && name.size() > found.length) {
        found = {r, name.size()};
      }
    }
  }
  return found;
}

// "3 x Name": a row's count and name.
const QRegularExpression& CountAndName() {
  static const QRegularExpression pattern(QStringLiteral("^(-?\\d+) x (.*)$"));
  return pattern;
}

struct TLine {
  int number = 0;
  QString text;
  QString caption;               // before the first ": ", trimmed; empty without one
  std::optional<TCaption> kind;  // what the caption is, in either language
  QString value;
};

// A row of the component grid: "3 x Name, Tec Level 2, 45 MC" as the sheet copies it, or
// "3 x Name, n.º 4" as a design the data set cannot weigh is written; each part optional.
struct TRowRead {
  const TLine* line = nullptr;
  std::optional<std::int64_t> count;
  QString name;
  std::optional<std::int64_t> level;
  std::optional<std::int64_t> place;
  std::optional<std::int64_t> cost;
};

// An amount of fuel or cargo and the line that gives it.
struct TLoadRead {
  const TLine* line = nullptr;
  std::int64_t amount = 0;
};

class TReader {
  Q_DECLARE_TR_FUNCTIONS(TFitReader)

 public:
  TReader(const TEmpires& empires, int race, TMissingParts missing)
      : empires_(empires), race_(race), keepMissing_(missing == TMissingParts::Kept) {}
  TFitReading Read(const QString& text, int firstLine);

 private:
  void Fail(const TLine* line, const QString& why) {
    errors_.push_back(
        {line != nullptr ? line->number : 0, line != nullptr ? line->text : QString(), why});
  }
  static std::optional<std::int64_t> Number(const QString& text);
  std::optional<TRowRead> Row(const TLine& line);
  std::optional<std::int64_t> Amount(const TLine& line, const QString& suffix);
  TComponentPart Component(const TComponentSpecs& specs, const TRowRead& row, int lowest,
                           const TPartWords& words);
  int Hull(int race, const QString& name, const std::optional<TRowRead>& hullRow);
  std::optional<TLoadRead> Load(const std::vector<const TLine*>& lines, std::int64_t capacity);
  void Priced(const TDesign& design);
  void Weighed(TDesign& design, const TShipFit& fit, const std::vector<const TLine*>& fuel,
               const std::vector<const TLine*>& cargo);
  void Unweighed(TDesign& design, const std::vector<const TLine*>& fuel,
                 const std::vector<const TLine*>& cargo, const std::vector<const TLine*>& loose);
  std::optional<TRowRead> RowOf(TCaption caption);
  const TLine* LineOf(TCaption caption) const;

  const TEmpires& empires_;
  int race_;
  bool keepMissing_;
  std::map<TCaption, const TLine*> rows_;  // the component grid's lines by caption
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
  const QString costSuffix = QLatin1Char(' ') + Cap(TCaption::Cost);
  if (!parts.isEmpty() && parts.last().endsWith(costSuffix)) {
    row.cost = Number(parts.last().chopped(costSuffix.size()));
    if (!row.cost) {
      Fail(&line, tr("no se puede leer el coste"));
      return std::nullopt;
    }
    parts.removeLast();
  }
  // A last part "Caption N" (the caption in either language) taken off into value; false
  // where N cannot be read.
  auto take = [&](TCaption caption, std::optional<std::int64_t>& value, const QString& why) {
    if (parts.isEmpty()) return true;
    const QString& last = parts.last();
    const qsizetype blank = last.lastIndexOf(QLatin1Char(' '));
    if (blank < 0 || CaptionOf(last.left(blank)) != caption) return true;
    value = Number(last.mid(blank + 1));
    if (!value) {
      Fail(&line, why);
      return false;
    }
    parts.removeLast();
    return true;
  };
  if (!take(TCaption::Level, row.level, tr("no se puede leer el nivel")) ||
      !take(TCaption::Place, row.place, tr("no se puede leer el número"))) {
    return std::nullopt;
  }
  const QString what = parts.join(QStringLiteral(", ")).trimmed();
  if (const QRegularExpressionMatch match = CountAndName().match(what); match.hasMatch()) {
    row.count = Number(match.captured(1));
    row.name = match.captured(2).trimmed();
  } else if (Number(what)) {
    row.count = Number(what);
  } else {
    row.name = what;
  }
  if (what.isEmpty() && !row.level && !row.place) {
    Fail(&line, tr("no se puede leer"));
    return std::nullopt;
  }
  return row;
}

std::optional<std::int64_t> TReader::Amount(const TLine& line, const QString& suffix) {
  QString value = line.value.section(QStringLiteral(", "), 0, 0).trimmed();
  if (!suffix.isEmpty() && value.endsWith(suffix)) value.chop(suffix.size());
  std::optional<std::int64_t> amount = Number(value);
  if (!amount) Fail(&line, tr("no se puede leer la cantidad"));
  return amount;
}

// The record the row names: at the place it gives when the name agrees there, else of
// several of that name the one whose level the row shows. A record the data set lacks is
// kept as the row gives it only where missing parts are kept and the row gives its place.
TComponentPart TReader::Component(const TComponentSpecs& specs, const TRowRead& row, int lowest,
                                  const TPartWords& words) {
  if (row.name.isEmpty()) {
    Fail(row.line, tr(words.missingName));
    return {};
  }
  const int place = row.place && *row.place >= 1 ? static_cast<int>(*row.place - 1) : -1;
  auto at = [&specs](int index) { return TComponentPart{DataSetName(specs.NameAt(index)), index}; };
  if (place >= 0 && place < specs.Count() && SameName(at(place).name, row.name)) return at(place);
  int found = -1;
  for (int index = 0; index < specs.Count(); ++index) {
    if (!SameName(DataSetName(specs.NameAt(index)), row.name)) continue;
    const std::int64_t level = TechLevelWithin(specs.FieldAt(index, kTechLevel), lowest);
    if (found < 0) found = index;
    if (row.level && *row.level == level) return at(index);
  }
  if (found >= 0) return at(found);
  if (keepMissing_ && place >= 0) return {row.name, place};
  Fail(row.line, tr(words.missingPart).arg(row.name));
  return {};
}

// The race's hull of that name and of the number the row gives, if it gives one; of
// several, the one whose level the row shows, else the first.
int TReader::Hull(int race, const QString& name, const std::optional<TRowRead>& hullRow) {
  int byName = -1;
  int byLevel = -1;
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    if (HullSpecs->Entry(entry).race != race ||
        !SameName(DataSetName(HullSpecs->EntryName(entry)), name) ||
        (hullRow && hullRow->place && *hullRow->place != HullSpecs->Entry(entry).hullNumber)) {
      continue;
    }
    if (byName < 0) byName = entry;
    const std::int64_t level = TechLevelWithin(HullSpecs->EntryField(entry, kTechLevel));
    if (byLevel < 0 && hullRow && hullRow->level && *hullRow->level == level) byLevel = entry;
  }
  return byLevel >= 0 ? byLevel : byName;
}

// Fuel or cargo loaded, and its line. A copy that also carries the hull's tank or hold
// under the same caption has two such lines; the one that is not the capacity is the load.
std::optional<TLoadRead> TReader::Load(const std::vector<const TLine*>& lines,
                                       std::int64_t capacity) {
  if (lines.empty()) return TLoadRead{nullptr, 0};  // left out: nothing loaded
  if (lines.size() > 2) {
    Fail(lines[2], tr("línea repetida"));
    return std::nullopt;
  }
  std::vector<std::int64_t> values;
  for (const TLine* line : lines) {
    const std::optional<std::int64_t> amount = Amount(*line, QStringLiteral(" Kt"));
    if (!amount) return std::nullopt;
    values.push_back(*amount);
  }
  if (values.size() == 2) {
    if (values.front() == capacity) return TLoadRead{lines.back(), values.back()};
    if (values.back() != capacity) {
      Fail(lines.back(), tr("línea repetida"));
      return std::nullopt;
    }
  }
  return TLoadRead{lines.front(), values.front()};
}

std::optional<TRowRead> TReader::RowOf(TCaption caption) {
  const auto found = rows_.find(caption);
  if (found == rows_.end()) return std::nullopt;
  return Row(*found->second);
}

const TLine* TReader::LineOf(TCaption caption) const {
  const auto found = rows_.find(caption);
  return found == rows_.end() ? nullptr : found->second;
}

// A design whose hull the data set lacks, read as its lines give it: nothing can be
// weighed against the hull, but every line must be readable and every part named must
// give its place, so that the design finds its parts again on a data set that has them.
void TReader::Unweighed(TDesign& design, const std::vector<const TLine*>& fuel,
                        const std::vector<const TLine*>& cargo,
                        const std::vector<const TLine*>& loose) {
  for (const TLine* other : loose) Fail(other, tr("no se puede leer"));
  // Of two lines that say the same (launchers or bays, torpedoes or fighters), the later
  // one is refused.
  auto either = [this](TCaption first, TCaption second) -> std::optional<TCaption> {
    const TLine* a = LineOf(first);
    const TLine* b = LineOf(second);
    if (a != nullptr && b != nullptr) Fail(a->number > b->number ? a : b, tr("línea repetida"));
    if (a != nullptr) return first;
    if (b != nullptr) return second;
    return std::nullopt;
  };
  auto part = [this](const std::optional<TRowRead>& read) -> TComponentPart {
    if (!read || read->name.isEmpty()) return {};
    if (!read->place || *read->place < 1) {
      Fail(read->line, tr("falta el número del registro («%1 1»)").arg(Cap(TCaption::Place)));
      return {};
    }
    return {read->name, static_cast<int>(*read->place - 1)};
  };
  auto count = [this](const std::optional<TRowRead>& read) -> std::int64_t {
    if (!read) return 0;
    if (!read->count || *read->count < 0) {
      Fail(read->line, tr("no se puede leer la cantidad"));
      return 0;
    }
    return *read->count;
  };
  auto amount = [this](const std::vector<const TLine*>& lines,
                       const QString& suffix) -> std::int64_t {
    if (lines.empty()) return 0;  // left out: nothing loaded
    if (lines.size() > 1) Fail(lines[1], tr("línea repetida"));
    const std::optional<std::int64_t> value = Amount(*lines.front(), suffix);
    if (value && *value < 0) Fail(lines.front(), tr("no se puede leer la cantidad"));
    return value.value_or(0);
  };

  // Written back without a count (the hull gives it), an engine's name must not read as one.
  const std::optional<TRowRead> engines = RowOf(TCaption::Engines);
  if (engines && (CountAndName().match(engines->name).hasMatch() || Number(engines->name))) {
    Fail(engines->line, tr("no se puede leer el nombre del motor"));
  }
  design.engine = part(engines);
  const std::optional<TRowRead> beams = RowOf(TCaption::Beams);
  design.beams = count(beams);
  design.beam = part(beams);
  if (const std::optional<TCaption> fourth = either(TCaption::Launchers, TCaption::Bays)) {
    const std::optional<TRowRead> launchers = RowOf(*fourth);
    design.launchers = count(launchers);
    design.torpedo = part(launchers);
  }
  if (const std::optional<TCaption> ordnance = either(TCaption::Torpedoes, TCaption::Fighters)) {
    design.ordnance = amount({LineOf(*ordnance)}, QString());
  }
  design.fuel = amount(fuel, QStringLiteral(" Kt"));
  design.cargo = amount(cargo, QStringLiteral(" Kt"));
}

TFitReading TReader::Read(const QString& text, int firstLine) {
  std::vector<TLine> lines;
  const QStringList raw = text.split(QLatin1Char('\n'));
  for (qsizetype at = 0; at < raw.size(); ++at) {
    const QString line = Blanked(raw.at(at));
    if (line.isEmpty()) continue;
    TLine read{firstLine + static_cast<int>(at), line, {}, {}, {}};
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    if (colon > 0) {
      read.caption = line.left(colon).trimmed();
      read.kind = CaptionOf(read.caption);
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
  if (lines.empty()) {
    Fail(nullptr, tr("el texto no es una ficha"));
    return failed();
  }

  // The title: the race's full name and the hull's. A fit of another race than the one
  // asked for is read as that race's fit of the hull of the same name.
  const TLine& title = lines.front();
  const TTitleRace titled = RaceOfTitle(title.text, empires_);
  const int written = titled.race;
  if (written < 0 || written >= empires_.names.size()) {
    Fail(&title, tr("no empieza por el nombre de una raza"));
    return failed();
  }
  const int race = race_ >= 0 ? race_ : written;
  if (race != written) result.writtenRace = written;
  const QString hullName = title.text.mid(titled.length + 2).trimmed();
  if (hullName.isEmpty()) {
    Fail(&title, tr("falta el nombre del casco"));
    return failed();
  }

  // The lines by caption.
  std::vector<const TLine*> fuel, cargo, loose;
  for (std::size_t at = 1; at < lines.size(); ++at) {
    const TLine& line = lines[at];
    if (!line.kind) {
      if (!DisplayOnly(line.kind, line.caption)) loose.push_back(&line);
      continue;
    }
    switch (*line.kind) {
      case TCaption::Fuel:
        fuel.push_back(&line);
        break;
      case TCaption::Cargo:
        cargo.push_back(&line);
        break;
      case TCaption::Hull:
      case TCaption::Engines:
      case TCaption::Beams:
      case TCaption::Launchers:
      case TCaption::Bays:
      case TCaption::Torpedoes:
      case TCaption::Fighters:
        if (rows_.count(*line.kind) != 0) {
          Fail(&line, tr("línea repetida"));
        } else {
          rows_[*line.kind] = &line;
        }
        break;
      default:
        if (!DisplayOnly(line.kind, line.caption)) loose.push_back(&line);
    }
  }
  TDesign design;
  design.race = race;
  design.hull = hullName;
  const std::optional<TRowRead> hullRow = RowOf(TCaption::Hull);
  const int entry = CataloguesAlive() ? Hull(race, hullName, hullRow) : -1;
  if (entry < 0 && keepMissing_ && hullRow && hullRow->place) {
    design.hullNumber = static_cast<int>(*hullRow->place);
    Unweighed(design, fuel, cargo, loose);
    if (!errors_.empty()) return failed();
    result.design = design;
    return result;
  }
  if (!CataloguesAlive()) {
    Fail(nullptr, tr("no hay datos cargados"));
    return failed();
  }
  if (entry < 0) {
    const QString number =
        hullRow && hullRow->place
            ? QStringLiteral(" (%1 %2)").arg(Cap(TCaption::Place), QString::number(*hullRow->place))
            : QString();
    Fail(&title, tr("%1 no tiene el casco «%2»%3").arg(empires_.names.at(race), hullName, number));
    return failed();
  }
  const TSpecials specials = SpecialsOfHull(HullSpecs->Entry(entry).hullNumber);
  for (const TLine* other : loose) {
    const QString ability = other->caption.isEmpty() ? other->text : other->value;
    if (!SameName(ability, DataSetName(specials.first)) &&
        !SameName(ability, DataSetName(specials.second))) {
      Fail(other, tr("no se puede leer"));
    }
  }

  design.hull = DataSetName(HullSpecs->EntryName(entry));
  design.hullNumber = HullSpecs->Entry(entry).hullNumber;
  Weighed(design, TShipFit(race, entry, {}), fuel, cargo);
  if (errors_.empty() && !keepMissing_) Priced(design);
  if (!errors_.empty()) return failed();
  result.design = design;
  return result;
}

// The levels and costs the lines give, held to the parts the design has: a line that gives
// another figure than the data set's is refused. Only for a fit to be fitted now: a design
// kept across data sets takes the figures of the data set it meets.
void TReader::Priced(const TDesign& design) {
  const TResolvedDesign where = ResolveDesign(design);
  if (!where.Ok()) return;
  const TShipFit fit = FitOfDesign(design, where);
  const TLoadoutTotals totals = fit.Figures().totals;
  const THullFigures& hull = fit.Hull();
  auto level = [](const TComponentSpecs& specs, int index,
                  std::int64_t lowest) -> std::optional<std::int64_t> {
    if (index < 0) return std::nullopt;
    return TechLevelWithin(specs.FieldAt(index, kTechLevel), lowest);
  };
  struct TFigures {
    TCaption caption;
    QString name;
    std::optional<std::int64_t> level;
    std::int64_t cost;
  };
  const TFigures rows[] = {
      {TCaption::Hull, design.hull, TechLevelWithin(hull.techLevel, kLeastTech), hull.part.mc},
      {TCaption::Engines, design.engine.name, level(*EngSpecs, where.engine, kLeastTech),
       totals.engineCost},
      {TCaption::Beams, design.beam.name, level(*BeamSpecs, where.beam, 0), totals.beamCost},
      {TCaption::Launchers, design.torpedo.name, level(*TorpSpecs, where.torpedo, kLeastTech),
       totals.launcherCost},
      {TCaption::Bays, {}, std::nullopt, totals.launcherCost},
  };
  const QString costSuffix = QLatin1Char(' ') + Cap(TCaption::Cost);
  auto cost = [&](const TLine* line, std::int64_t stated, std::int64_t actual) {
    if (stated != actual) {
      Fail(line, tr("cuesta %1 %2, no %3")
                     .arg(QString::number(actual), Cap(TCaption::Cost), QString::number(stated)));
    }
  };
  for (const TFigures& part : rows) {
    const std::optional<TRowRead> row = RowOf(part.caption);
    if (!row) continue;
    if (row->level && part.level && *row->level != *part.level) {
      Fail(row->line,
           tr("«%1» es de nivel %2, no %3")
               .arg(part.name, QString::number(*part.level), QString::number(*row->level)));
    } else if (row->cost) {
      cost(row->line, *row->cost, part.cost);
    }
  }
  // The ordnance's line may give its cost after the count: "Torpedoes: 7, 45 MC".
  for (const TCaption caption : {TCaption::Torpedoes, TCaption::Fighters}) {
    const TLine* line = LineOf(caption);
    const QStringList parts =
        line != nullptr ? line->value.split(QStringLiteral(", ")) : QStringList();
    if (parts.size() < 2 || !parts.last().endsWith(costSuffix)) continue;
    if (const std::optional<std::int64_t> stated =
            Number(parts.last().chopped(costSuffix.size()))) {
      cost(line, *stated, totals.ordnanceCost);
    } else {
      Fail(line, tr("no se puede leer el coste"));
    }
  }
}

// The rows and loads of a design whose hull the data set has: every count the text gives
// is held to the hull, and the load to what the fit admits, each refused on its own line.
void TReader::Weighed(TDesign& design, const TShipFit& fit, const std::vector<const TLine*>& fuel,
                      const std::vector<const TLine*>& cargo) {
  const THullFigures& hull = fit.Hull();
  // Where each figure of the load stands, for the line an excess refuses, and the counts the
  // text states of what the hull fixes.
  std::map<TFitField, const TLine*> lineOf;
  TFixedCounts stated;
  if (const std::optional<TRowRead> engines = RowOf(TCaption::Engines)) {
    stated.engines = engines->count;
    lineOf[TFitField::Engines] = engines->line;
    design.engine = Component(*EngSpecs, *engines, 1, kEngineWords);
  } else if (LineOf(TCaption::Engines) == nullptr) {
    Fail(nullptr, tr("falta la línea «%1»").arg(Cap(TCaption::Engines)));
  }

  const std::optional<TRowRead> beams = RowOf(TCaption::Beams);
  if (beams) {
    if (!fit.HasBeams()) {
      Fail(beams->line, tr("el casco no lleva cañones"));
    } else if (!beams->count) {
      Fail(beams->line,
           tr("el casco admite de 0 a %n cañones", "", static_cast<int>(fit.MaxBeams())));
    } else {
      design.beams = *beams->count;
      lineOf[TFitField::Beams] = beams->line;
      design.beam = Component(*BeamSpecs, *beams, 0, kBeamWords);
    }
  } else if (fit.HasBeams() && LineOf(TCaption::Beams) == nullptr) {
    Fail(nullptr, tr("falta la línea «%1»").arg(Cap(TCaption::Beams)));
  }

  const bool hasFourth = fit.IsCarrier() || fit.IsTorpedoShip();
  const TCaption fourth = fit.IsCarrier() ? TCaption::Bays : TCaption::Launchers;
  for (const TCaption caption : {TCaption::Launchers, TCaption::Bays}) {
    if ((!hasFourth || caption != fourth) && LineOf(caption) != nullptr) {
      Fail(LineOf(caption), caption == TCaption::Bays ? tr("el casco no lleva hangares")
                                                      : tr("el casco no lleva lanzadores"));
    }
  }
  if (const std::optional<TRowRead> row = hasFourth ? RowOf(fourth) : std::nullopt) {
    if (fit.IsCarrier()) {
      // The bays are the hull's: a count given must be theirs. A name there is passed over.
      stated.bays = row->count;
      lineOf[TFitField::Bays] = row->line;
      design.launchers = hull.fighterBays;
    } else if (!row->count) {
      Fail(row->line,
           tr("el casco admite de 0 a %n lanzadores", "", static_cast<int>(fit.MaxLaunchers())));
    } else {
      design.launchers = *row->count;
      lineOf[TFitField::Launchers] = row->line;
      design.torpedo = Component(*TorpSpecs, *row, 1, kTorpedoWords);
    }
  } else if (hasFourth && LineOf(fourth) == nullptr) {
    Fail(nullptr, tr("falta la línea «%1»").arg(Cap(fourth)));
  }

  for (const TCaption caption : {TCaption::Torpedoes, TCaption::Fighters}) {
    const TLine* ordnance = LineOf(caption);
    if (ordnance == nullptr) continue;
    if (caption == TCaption::Fighters ? !fit.IsCarrier() : !fit.IsTorpedoShip()) {
      Fail(ordnance, caption == TCaption::Fighters ? tr("el casco no lleva cazas")
                                                   : tr("el casco no lleva torpedos"));
    } else if (const std::optional<std::int64_t> amount = Amount(*ordnance, QString())) {
      design.ordnance = *amount;
      lineOf[TFitField::Ordnance] = ordnance;
    }
  }

  if (const std::optional<TLoadRead> load = Load(fuel, hull.tank)) {
    design.fuel = load->amount;
    lineOf[TFitField::Fuel] = load->line;
  }
  if (const std::optional<TLoadRead> load = Load(cargo, hull.hold)) {
    design.cargo = load->amount;
    lineOf[TFitField::Cargo] = load->line;
  }
  if (!errors_.empty()) return;

  const std::optional<TFitExcess> excess = fit.Check(LoadOf(design), stated);
  if (!excess) return;
  const TLine* ordnance = lineOf[TFitField::Ordnance];
  const TLine* cargoLine = lineOf[TFitField::Cargo];
  switch (excess->field) {
    case TFitField::Engines:
      Fail(lineOf[excess->field],
           tr("el casco lleva %n motores", "", static_cast<int>(excess->limit)));
      break;
    case TFitField::Bays:
      Fail(lineOf[excess->field],
           tr("el casco tiene %n hangares", "", static_cast<int>(excess->limit)));
      break;
    case TFitField::Beams:
      Fail(lineOf[excess->field],
           tr("el casco admite de 0 a %n cañones", "", static_cast<int>(excess->limit)));
      break;
    case TFitField::Launchers:
      Fail(lineOf[excess->field],
           tr("el casco admite de 0 a %n lanzadores", "", static_cast<int>(excess->limit)));
      break;
    case TFitField::Ordnance:
      if (excess->limit == 0 && !fit.IsCarrier() && excess->value > 0) {
        Fail(ordnance, tr("sin lanzadores no se llevan torpedos"));
      } else {
        Fail(ordnance, tr("%1: el casco admite de 0 a %2")
                           .arg(QString::number(excess->value), QString::number(excess->limit)));
      }
      break;
    case TFitField::Fuel:
    case TFitField::Cargo:
      Fail(lineOf[excess->field],
           tr("%1 Kt: el casco admite %2 Kt")
               .arg(QString::number(excess->value), QString::number(excess->limit)));
      break;
    case TFitField::Hold:
      Fail(ordnance != nullptr && (cargoLine == nullptr || ordnance->number > cargoLine->number)
               ? ordnance
               : cargoLine,
           tr("carga y munición suman %1 Kt: la bodega admite %2 Kt")
               .arg(QString::number(excess->value), QString::number(excess->limit)));
      break;
  }
}

QString Level(std::int64_t level, std::int64_t lowest) {
  return QString::number(TechLevelWithin(level, lowest));
}

// The text of a design the data set cannot weigh: its rows with counts, names and places,
// and its loads, in the order and under the captions of the sheet's copy. Which captions
// the launcher row and the ordnance take is the hull's where the data set has it, else
// what the design's parts say: a torpedo named means launchers.
QString UnweighedText(const TDesign& design, const QString& empire, int hullEntry) {
  // The hull as the data set has it, with no parts: what its rows are is asked of it.
  const bool known = hullEntry >= 0;
  const TShipFit hull = known ? TShipFit(design.race, hullEntry, {}) : TShipFit();
  const bool bays = known ? hull.IsCarrier() : design.torpedo.name.isEmpty();
  auto row = [](const QString& caption, const std::optional<std::int64_t>& count,
                const TComponentPart& part) {
    QStringList what;
    if (count) what << QString::number(*count);
    if (count && !part.name.isEmpty()) what << QStringLiteral("x");
    if (!part.name.isEmpty()) what << part.name;
    QString line = caption + QStringLiteral(": ") + what.join(QLatin1Char(' '));
    if (!part.name.isEmpty() && part.index >= 0) {
      line += QStringLiteral(", ") + Cap(TCaption::Place) + QLatin1Char(' ') +
              QString::number(part.index + 1);
    }
    return line + QLatin1Char('\n');
  };
  auto figure = [](const QString& caption, const QString& value) {
    return caption + QStringLiteral(": ") + value + QLatin1Char('\n');
  };
  auto kt = [](std::int64_t value) { return QString::number(value) + QStringLiteral(" Kt"); };
  QString text = TrimName(empire) + QStringLiteral(": ") + design.hull + QLatin1Char('\n');
  text += figure(Cap(TCaption::Hull),
                 Cap(TCaption::Place) + QLatin1Char(' ') + QString::number(design.hullNumber));
  if (!design.engine.name.isEmpty()) {
    const std::optional<std::int64_t> engines =
        known ? std::optional<std::int64_t>(hull.Hull().engines) : std::nullopt;
    text += row(Cap(TCaption::Engines), engines, design.engine);
  }
  if (!design.beam.name.isEmpty() || design.beams != 0) {
    text += row(Cap(TCaption::Beams), design.beams, design.beam);
  }
  if (!design.torpedo.name.isEmpty() || design.launchers != 0) {
    text += row(bays ? Cap(TCaption::Bays) : Cap(TCaption::Launchers), design.launchers,
                design.torpedo);
  }
  text += figure(Cap(TCaption::Fuel), kt(design.fuel));
  text += figure(Cap(TCaption::Cargo), kt(design.cargo));
  if (design.launchers > 0 || design.ordnance != 0) {
    text += figure(bays ? Cap(TCaption::Fighters) : Cap(TCaption::Torpedoes),
                   QString::number(design.ordnance));
  }
  return text;
}

}  // namespace

QString TFitError::Message() const {
  if (line == 0) return why;
  return QCoreApplication::translate("TFitReader", "Línea %1 («%2»): %3")
      .arg(QString::number(line), text, why);
}

bool IsFit(const QString& text, const TEmpires& empires) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (const QString blanked = Blanked(line); !blanked.isEmpty()) lines << blanked;
  }
  if (lines.size() != 1) return lines.size() > 1;
  const QString& line = lines.front();
  if (RaceOfTitle(line, empires).race >= 0) return true;
  if (!CataloguesAlive()) return false;
  const QString named =
      line.contains(QStringLiteral(": ")) ? line.section(QStringLiteral(": "), 1) : line;
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    if (SameName(DataSetName(HullSpecs->EntryName(entry)), named)) return true;
  }
  return false;
}

TFitReading ReadFit(const QString& text, const TEmpires& empires, int race, int firstLine,
                    TMissingParts missing) {
  return TReader(empires, race, missing).Read(text, firstLine);
}

QString FitText(const TDesign& design, const QStringList& empires) {
  if (design.race < 0 || design.race >= empires.size()) return {};
  const TResolvedDesign where = ResolveDesign(design);
  if (!where.Ok()) return UnweighedText(design, empires.at(design.race), where.hullEntry);
  return FitText(FitOfDesign(design, where), empires.at(design.race));
}

QString FitText(const TShipFit& fit, const QString& empire) {
  const int entry = fit.HullEntry();
  const TFitParts& parts = fit.Parts();
  const THullFigures& hull = fit.Hull();
  const TFitFigures figures = fit.Figures();
  const TLoadoutTotals& totals = figures.totals;
  auto number = [](std::int64_t value) { return QString::number(value); };
  auto kt = [](std::int64_t value) { return QString::number(value) + QStringLiteral(" Kt"); };
  auto name = [](const TComponentSpecs& specs, int index) {
    return DataSetName(specs.NameAt(index));
  };
  auto level = [](const TComponentSpecs& specs, int index, std::int64_t lowest) {
    return Level(specs.FieldAt(index, kTechLevel), lowest);
  };
  TShipTextSheet sheet;
  sheet.empire = empire;
  sheet.hullName = DataSetName(entry < 0 ? std::string(kErrorText) : HullSpecs->EntryName(entry));
  sheet.levelCaption = Cap(TCaption::Level);
  sheet.costCaption = Cap(TCaption::Cost);
  sheet.rows.push_back(
      {Cap(TCaption::Hull), {}, {}, Level(hull.techLevel, kLeastTech), number(hull.part.mc)});
  sheet.rows.push_back({Cap(TCaption::Engines), number(figures.engines),
                        name(*EngSpecs, parts.engine), level(*EngSpecs, parts.engine, kLeastTech),
                        number(totals.engineCost)});
  if (figures.beams) {
    sheet.rows.push_back({Cap(TCaption::Beams), number(*figures.beams),
                          name(*BeamSpecs, parts.beam), level(*BeamSpecs, parts.beam, 0),
                          number(totals.beamCost)});
  }
  if (figures.bays) {
    sheet.rows.push_back(
        {Cap(TCaption::Bays), number(*figures.bays), {}, {}, number(totals.launcherCost)});
  } else if (figures.launchers) {
    sheet.rows.push_back(
        {Cap(TCaption::Launchers), number(*figures.launchers), name(*TorpSpecs, parts.torpedo),
         level(*TorpSpecs, parts.torpedo, kLeastTech), number(totals.launcherCost)});
  }
  // The hull's own data: its tank and hold beside the fuel and cargo carried.
  sheet.figures.push_back({Cap(TCaption::Mass), kt(hull.part.mass)});
  sheet.figures.push_back({Cap(TCaption::Crew), number(hull.crew)});
  sheet.figures.push_back({Cap(TCaption::HullFuel), kt(hull.tank)});
  sheet.figures.push_back({Cap(TCaption::Fuel), kt(figures.fuel)});
  sheet.figures.push_back({Cap(TCaption::HullCargo), kt(hull.hold)});
  sheet.figures.push_back({Cap(TCaption::Cargo), kt(figures.cargo)});
  sheet.figures.push_back({Cap(TCaption::FuelCargo), kt(totals.fuelCargo)});
  if (entry >= 0) {
    const TSpecials specials = SpecialsOfHull(HullSpecs->Entry(entry).hullNumber);
    QStringList abilities;
    for (const std::string& special : {specials.first, specials.second}) {
      if (!special.empty()) abilities << TrimName(HullSpecialText(special));
    }
    if (!abilities.isEmpty())
      sheet.figures.push_back({Cap(TCaption::Specials), abilities.join(QStringLiteral(", "))});
  }
  const std::optional<std::int64_t> ordnance =
      figures.fighters ? figures.fighters : figures.torpedoes;
  if (ordnance) {
    sheet.figures.push_back({figures.fighters ? Cap(TCaption::Fighters) : Cap(TCaption::Torpedoes),
                             number(*ordnance) + QStringLiteral(", ") +
                                 number(totals.ordnanceCost) + QLatin1Char(' ') +
                                 Cap(TCaption::Cost)});
  }
  if (const std::optional<TMinefield>& field = figures.minefield) {
    sheet.figures.push_back(
        {Cap(TCaption::Minefield), number(field->mines) + QLatin1Char(' ') + Cap(TCaption::Mines) +
                                       QStringLiteral(", ") + number(field->radius) +
                                       QStringLiteral(" LY")});
  }
  sheet.figures.push_back({Cap(TCaption::MCs), number(totals.total.mc)});
  sheet.figures.push_back({Cap(TCaption::Duranium), kt(totals.total.duranium)});
  sheet.figures.push_back({Cap(TCaption::Tritanium), kt(totals.total.tritanium)});
  sheet.figures.push_back({Cap(TCaption::Molybdenum), kt(totals.total.molybdenum)});
  sheet.figures.push_back({Cap(TCaption::TotalMass), kt(totals.total.mass)});
  return ShipText(sheet);
}
