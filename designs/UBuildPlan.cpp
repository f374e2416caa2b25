/*
 * Works out a build plan's figures and turns them into a table and copy text. PlanFigures resolves
 * each distinct design once through UnitOf and scales its unit cost by the line's quantity. It
 * counts the lines left out by reason and prices each line's own tech for Affordable. It then
 * raises each tech area once to the highest level any counted line needs. PlanTable lays out the
 * figures in eight-field rows, with captions from the plan window's translation context, and
 * TabText and CsvText write those rows out.
 */
#include "UBuildPlan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <memory>

#include "UDesignStore.h"
#include "UKeptFile.h"
#include "catalogues/UCatalogues.h"

std::int64_t TechCost(int from, int to) {
  // Worked: from 1 to 4 gives 100 × 3 × 4 / 2 = 600, the 100 + 200 + 300 of the three steps. The
  // product of the step count and from + to − 1 is always even, so the halving is exact, and 100LL
  // keeps it in 64 bits.
  if (to <= from) return 0;
  // 100 × (from + … + to − 1): an arithmetic series of to − from steps.
  return 100LL * (to - from) * (from + to - 1) / 2;
}

TPlanCost& TPlanCost::operator+=(const TPlanCost& other) {
  mc += other.mc;
  ordnanceMc += other.ordnanceMc;
  duranium += other.duranium;
  tritanium += other.tritanium;
  molybdenum += other.molybdenum;
  mass += other.mass;
  return *this;
}

// All six figures are scaled alike, so a line's cost is its unit's cost times its quantity.
TPlanCost operator*(const TPlanCost& unit, std::int64_t count) {
  return {unit.mc * count,        unit.ordnanceMc * count, unit.duranium * count,
          unit.tritanium * count, unit.molybdenum * count, unit.mass * count};
}

namespace {

// The texts of a plan's figures and table, in the language the interface speaks.
QString Tr(const char* text) {
  // The context "TPlan" must match the QT_TRANSLATE_NOOP marks on the texts passed in, or the
  // source text comes back untranslated.
  return QCoreApplication::translate("TPlan", text);
}

constexpr std::size_t Area(TTechArea area) {
  return static_cast<std::size_t>(area);
}

int Level(std::int64_t level) {
  return static_cast<int>(TechLevelWithin(level));
}

// What one ship of a design costs and needs, or why it counts nothing.
struct TUnit {
  QString reason;
  TLeftOut leftOut = TLeftOut::Counted;
  TPlanCost cost;
  std::array<int, kTechAreas> needs{};
};

TUnit UnitOf(const TDesign* design, const TDataSetIndex& names) {
  TUnit unit;
  if (design == nullptr) {
    unit.reason = Tr(QT_TRANSLATE_NOOP("TPlan", "no está en la biblioteca"));
    unit.leftOut = TLeftOut::NotInLibrary;
    return unit;
  }
  const TResolvedDesign where = ResolveDesign(*design, names);
  if (!where.Ok()) {
    unit.reason = where.missing;
    // A design that does not resolve is told apart by whether a data set is loaded. Live
    // catalogues with a hull index as long as the hull catalogue mean the parts themselves are
    // missing; otherwise no data set stands behind the names.
    const bool loaded =
        CataloguesAlive() && names.hulls.size() == static_cast<std::size_t>(HullSpecs->Count());
    unit.leftOut = loaded ? TLeftOut::PartsMissing : TLeftOut::NoDataSet;
    return unit;
  }
  const TShipFit fit = FitOfDesign(*design, where);
  const TLoadoutTotals totals = fit.Totals();
  // The ordnance's MC gets its own figure, while the minerals and mass stay the sheet's totals,
  // ordnance included.
  unit.cost = {totals.total.mc,        totals.ordnanceCost,     totals.total.duranium,
               totals.total.tritanium, totals.total.molybdenum, totals.total.mass};
  const TFitTech needs = fit.TechNeeds();
  const std::pair<TTechArea, std::optional<std::int64_t>> areas[] = {
      {TTechArea::Hull, needs.hull},
      {TTechArea::Engine, needs.engine},
      {TTechArea::Beam, needs.beam},
      {TTechArea::Torpedo, needs.torpedo}};
  // An area the fit needs nothing of keeps its value-initialised 0, for instance beams on a ship
  // without any.
  for (const auto& [area, level] : areas) {
    if (level) unit.needs[Area(area)] = Level(*level);
  }
  return unit;
}

// The most ships of this unit the stock pays for once the tech above the starbase is paid.
std::optional<std::int64_t> Affordable(const TPlanCost& unit, std::int64_t tech,
                                       const TStock& stock) {
  // Ordnance is paid from the same money as the ship, so the two MC figures make a single limit.
  const std::int64_t money = unit.mc + unit.ordnanceMc;
  const std::pair<std::int64_t, std::int64_t> limits[] = {{money, stock.Money() - tech},
                                                          {unit.duranium, stock.duranium},
                                                          {unit.tritanium, stock.tritanium},
                                                          {unit.molybdenum, stock.molybdenum}};
  std::optional<std::int64_t> most;
  for (const auto& [each, held] : limits) {
    // A figure the ship does not use limits nothing. When none is used, most stays empty and the
    // result is nothing rather than a count.
    if (each <= 0) continue;
    // Money left after the tech may be negative, hence the floor at 0. Worked: 200 a ship against
    // 1000 held minus 300 of tech gives 3; 50 duranium against 120 gives 2; the result is 2.
    const std::int64_t count = std::max<std::int64_t>(0, held) / each;
    most = most ? std::min(*most, count) : count;
  }
  // Tech the stock cannot pay makes the count 0, even where the ship costs no money and the money
  // limit was skipped. Without this check, a 0 MC ship of 10 duranium with 100 held would show 10
  // while 500 of tech faced 300 of money.
  if (most && tech > stock.Money()) return 0;
  return most;
}

}  // namespace

TPlanFigures PlanFigures(const TPlan& plan,
                         const std::function<const TDesign*(const QString&)>& find) {
  TPlanFigures figures;
  const TDataSetIndex names = DataSetIndex();
  // Many lines share a design: each is worked out once.
  QHash<QString, TUnit> units;
  // Starting from the starbase's levels keeps each step's to from falling below its from.
  std::array<int, kTechAreas> highest = plan.base.tech;
  for (const TPlanLine& line : plan.lines) {
    // find and UnitOf run once per distinct design name, however many lines name it.
    auto known = units.constFind(line.design);
    if (known == units.constEnd())
      known = units.insert(line.design, UnitOf(find(line.design), names));
    const TUnit& unit = *known;
    TLineFigures& out = figures.lines.emplace_back();
    out.reason = unit.reason;
    out.leftOut = unit.leftOut;
    if (unit.leftOut != TLeftOut::Counted) {
      // Counted is 0, so NotInLibrary lands in slot 0; at() throws if TLeftOut gains a reason
      // beyond the array.
      ++figures.leftOut.at(static_cast<std::size_t>(unit.leftOut) - 1);
      continue;
    }
    out.unit = unit.cost;
    out.line = unit.cost * line.quantity;
    out.needs = unit.needs;
    // A line's tech counts only what that line needs above the starbase, not the other lines'
    // raises, so each affordable figure stands for the line alone.
    std::int64_t tech = 0;
    for (std::size_t area = 0; area < kTechAreas; ++area) {
      out.above[area] = out.needs[area] > plan.base.tech[area];
      tech += TechCost(plan.base.tech[area], out.needs[area]);
      highest[area] = std::max(highest[area], out.needs[area]);
    }
    out.affordable = Affordable(out.unit, tech, plan.base.stock);
    figures.ships += out.line;
  }
  for (std::size_t area = 0; area < kTechAreas; ++area) {
    TTechStep& step = figures.tech[area];
    step.from = plan.base.tech[area];
    step.to = highest[area];
    // Each area is priced once from the starbase to the highest need, so two lines that both need
    // level 5 pay for it a single time.
    step.mc = TechCost(step.from, step.to);
    figures.techMc += step.mc;
  }
  figures.total = figures.ships;
  // Tech is paid in money, so it is added to mc only.
  figures.total.mc += figures.techMc;
  const TStock& stock = plan.base.stock;
  // Money includes supplies through Money(); ordnanceMc and mass have no stock and stay 0.
  figures.available = {stock.Money(), 0, stock.duranium, stock.tritanium, stock.molybdenum, 0};
  auto lack = [](std::int64_t need, std::int64_t held) {
    return std::max<std::int64_t>(0, need - held);
  };
  // Money is one pool against both MC figures. Worked: mc 900 and ordnance 200 against 1000 held
  // leave 100 missing, reported in mc; a surplus gives 0, never a negative figure.
  figures.missing = {lack(figures.total.mc + figures.total.ordnanceMc, stock.Money()),
                     0,
                     lack(figures.total.duranium, stock.duranium),
                     lack(figures.total.tritanium, stock.tritanium),
                     lack(figures.total.molybdenum, stock.molybdenum),
                     0};
  return figures;
}

QString LeftOutText(const TPlanFigures& figures) {
  // By reason, in TLeftOut's order.
  static constexpr std::array<const char*, kLeftOutReasons> kReason = {
      QT_TRANSLATE_N_NOOP("TPlan", "no están en la biblioteca: %n"),
      QT_TRANSLATE_N_NOOP("TPlan", "sin datos cargados: %n"),
      QT_TRANSLATE_N_NOOP("TPlan", "con piezas que faltan en los datos cargados: %n")};
  int lines = 0;
  QStringList reasons;
  for (std::size_t at = 0; at < figures.leftOut.size(); ++at) {
    const int count = figures.leftOut.at(at);
    if (count == 0) continue;
    lines += count;
    // Passing count lets the translation pick the plural form that %n stands for.
    reasons << QCoreApplication::translate("TPlan", kReason.at(at), nullptr, count);
  }
  if (lines == 0) return {};
  // %n takes the total of the lines left out and %1 the reasons. Two lines not in the library and
  // one with missing parts give 3, with the two reasons joined by "; ".
  return QCoreApplication::translate("TPlan", "Líneas que los totales no cuentan: %n (%1).",
                                     nullptr, lines)
      .arg(reasons.join(QStringLiteral("; ")));
}

namespace {

QString Number(std::int64_t value) {
  return QString::number(value);
}

// A row of a name, a quantity and the six figures of a cost; empty where the cost is absent.
QStringList CostRow(const QString& name, const QString& quantity, const TPlanCost* cost) {
  // Every row has the header's eight fields. Tritanium comes before duranium here, as in the
  // header, although TPlanCost keeps duranium first.
  if (cost == nullptr) return {name, quantity, {}, {}, {}, {}, {}, {}};
  return {name,
          quantity,
          Number(cost->mc),
          Number(cost->ordnanceMc),
          Number(cost->tritanium),
          Number(cost->duranium),
          Number(cost->molybdenum),
          Number(cost->mass)};
}

// A row of money and the three minerals, the rest empty.
QStringList StockRow(const QString& name, const TPlanCost& cost) {
  // Same column order as CostRow; the quantity, ordnance MC and mass fields stay empty.
  return {name,
          {},
          Number(cost.mc),
          {},
          Number(cost.tritanium),
          Number(cost.duranium),
          Number(cost.molybdenum),
          {}};
}

// The starbase's captions: its tech areas in TTechArea's order, its stock as the plan's
// boxes list it. They are the plan window's own entries, so that the copy names each
// figure as the window does, in either language.
constexpr const char* kWindow = "TFBuildPlan";
constexpr std::array<const char*, kTechAreas> kTechCaption = {
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Casco"), QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Motores"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Cañones"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Torpedos")};
// Each caption is paired with a pointer to its TStock member. mc and supplies are two separate
// rows, although Money adds them together.
constexpr std::pair<const char*, std::int64_t TStock::*> kStockCaption[] = {
    {QT_TRANSLATE_NOOP("TFBuildPlan", "MC"), &TStock::mc},
    {QT_TRANSLATE_NOOP("TFBuildPlan", "Suministros"), &TStock::supplies},
    {QT_TRANSLATE_NOOP("TFBuildPlan", "Tritanium"), &TStock::tritanium},
    {QT_TRANSLATE_NOOP("TFBuildPlan", "Duranium"), &TStock::duranium},
    {QT_TRANSLATE_NOOP("TFBuildPlan", "Molybdenum"), &TStock::molybdenum}};

// The captions are marked with the window's context, so translating in that context finds the
// window's own entries.
QString WindowCaption(const char* caption) {
  return QCoreApplication::translate(kWindow, caption);
}

// A row of a caption and a value, as wide as the table.
QStringList CaptionRow(const QString& caption, const QString& value) {
  return CostRow(caption, value, nullptr);
}

}  // namespace

std::vector<QStringList> PlanTable(const TPlan& plan, const TPlanFigures& figures,
                                   const QString& race) {
  std::vector<QStringList> table;
  table.push_back(CaptionRow(WindowCaption(QT_TRANSLATE_NOOP("TFBuildPlan", "Raza")), race));
  for (std::size_t area = 0; area < kTechAreas; ++area) {
    table.push_back(
        CaptionRow(WindowCaption(kTechCaption.at(area)), Number(plan.base.tech.at(area))));
  }
  for (const auto& [caption, field] : kStockCaption) {
    table.push_back(CaptionRow(WindowCaption(caption), Number(plan.base.stock.*field)));
  }
  static const char* const kHeader[] = {
      QT_TRANSLATE_NOOP("TPlan", "Diseño"),     QT_TRANSLATE_NOOP("TPlan", "Cantidad"),
      QT_TRANSLATE_NOOP("TPlan", "MC"),         QT_TRANSLATE_NOOP("TPlan", "MC munición"),
      QT_TRANSLATE_NOOP("TPlan", "Tritanium"),  QT_TRANSLATE_NOOP("TPlan", "Duranium"),
      QT_TRANSLATE_NOOP("TPlan", "Molybdenum"), QT_TRANSLATE_NOOP("TPlan", "Masa")};
  QStringList& header = table.emplace_back();
  for (const char* caption : kHeader) header << Tr(caption);
  for (std::size_t at = 0; at < plan.lines.size(); ++at) {
    const TPlanLine& line = plan.lines[at];
    // The bound check stops a figures object with fewer lines than the plan from being read past
    // its end; such lines show empty figures.
    const bool counted = at < figures.lines.size() && figures.lines[at].reason.isEmpty();
    table.push_back(
        CostRow(line.design, Number(line.quantity), counted ? &figures.lines[at].line : nullptr));
  }
  // Each area raised, from the starbase's level to the highest a line needs, and its MC.
  for (std::size_t area = 0; area < kTechAreas; ++area) {
    const TTechStep& step = figures.tech.at(area);
    if (step.to <= step.from) continue;
    QStringList raised =
        CaptionRow(WindowCaption(kTechCaption.at(area)),
                   QStringLiteral("%1 → %2").arg(Number(step.from), Number(step.to)));
    // Field 2 is the header's MC column.
    raised[2] = Number(step.mc);
    table.push_back(raised);
  }
  QStringList tech = CostRow(Tr(QT_TRANSLATE_NOOP("TPlan", "Tecnología")), {}, nullptr);
  // The tech row carries only the tech's MC, in the MC column.
  tech[2] = Number(figures.techMc);
  table.push_back(tech);
  table.push_back(CostRow(Tr(QT_TRANSLATE_NOOP("TPlan", "Total")), {}, &figures.total));
  table.push_back(StockRow(Tr(QT_TRANSLATE_NOOP("TPlan", "Disponible")), figures.available));
  table.push_back(StockRow(Tr(QT_TRANSLATE_NOOP("TPlan", "Falta")), figures.missing));
  if (const QString leftOut = LeftOutText(figures); !leftOut.isEmpty()) {
    // The sentence sits in the first field, with the other seven empty.
    table.push_back(CostRow(leftOut, {}, nullptr));
  }
  return table;
}

QString TabText(const std::vector<QStringList>& table) {
  QString text;
  for (const QStringList& row : table) {
    QStringList fields;
    // A tab or line break inside a field would break the rows apart.
    for (QString field : row) {
      fields << field.replace(QLatin1Char('\t'), QLatin1Char(' '))
                    .replace(QLatin1Char('\r'), QLatin1Char(' '))
                    .replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // Every row ends in a line feed, the last one too; an empty table gives empty text.
    text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

namespace {

// A whole number as the table writes its figures: an optional minus and digits.
bool IsFigure(const QString& cell) {
  // A lone "-" leaves no digits and is not a figure; "-12" is.
  const QStringView digits = cell.startsWith(QLatin1Char('-')) ? QStringView(cell).mid(1) : cell;
  return !digits.isEmpty() &&
         std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A text a spreadsheet would read as a formula: one beginning with =, +, -, @, a tab or a
// carriage return.
bool ReadAsFormula(const QString& cell) {
  static const QString kFormulaStart = QStringLiteral("=+-@\t\r");
  // "-12" starts the way a formula would, but it is a figure and stays bare; "-x" and "=SUM(A1)"
  // are not figures and get the apostrophe.
  return !cell.isEmpty() && kFormulaStart.contains(cell.front()) && !IsFigure(cell);
}

}  // namespace

QByteArray CsvText(const std::vector<QStringList>& table) {
  QByteArray csv;
  for (const QStringList& row : table) {
    for (qsizetype at = 0; at < row.size(); ++at) {
      if (at > 0) csv += ',';
      // The apostrophe goes on before any quoting, so "=a,b" is written as "'=a,b" inside quotes.
      QByteArray field = (ReadAsFormula(row[at]) ? QLatin1Char('\'') + row[at] : row[at]).toUtf8();
      if (field.contains(',') || field.contains('"') || field.contains('\n') ||
          field.contains('\r')) {
        // Worked: a"b is written as "a""b".
        field = '"' + field.replace("\"", "\"\"") + '"';
      }
      csv += field;
    }
    csv += "\r\n";
  }
  return csv;
}
