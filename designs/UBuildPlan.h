#pragma once
// A turn's builds at one starbase: its four tech levels and the stock on its planet, and a
// list of designs with a quantity each. Its figures: each line's cost, the tech levels it
// needs and how many the stock alone could pay for; the ships' totals; each tech area
// raised once to the highest level any line needs; the grand total against the stock.
// One starbase and one plan per race, kept beside the designs. Qt Core only.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "UDesign.h"

// The tech areas of a starbase, in the order the plan shows them.
enum class TTechArea { Hull, Engine, Beam, Torpedo };
inline constexpr int kTechAreas = 4;

// MC to raise one area from level `from` to level `to`: 100 × (from + … + to − 1), as
// each step from L to L + 1 costs 100 × L; 0 when to is not above from.
std::int64_t TechCost(int from, int to);

// What a planet holds. Supplies sell for one megacredit each, so they pay as money too.
struct TStock {
  std::int64_t mc = 0;
  std::int64_t supplies = 0;
  std::int64_t duranium = 0;
  std::int64_t tritanium = 0;
  std::int64_t molybdenum = 0;
  std::int64_t Money() const { return mc + supplies; }
  friend bool operator==(const TStock&, const TStock&) = default;
};
inline constexpr std::int64_t kMostStock = 999'999;
inline constexpr int kMostQuantity = 999;

struct TStarbase {
  std::array<int, kTechAreas> tech{kLeastTech, kLeastTech, kLeastTech, kLeastTech};
  TStock stock;
  friend bool operator==(const TStarbase&, const TStarbase&) = default;
};

// A design of the library, by its name, and how many of it.
struct TPlanLine {
  QString design;
  int quantity = 1;  // 1 to kMostQuantity
  friend bool operator==(const TPlanLine&, const TPlanLine&) = default;
};

struct TPlan {
  TStarbase base;
  std::vector<TPlanLine> lines;
  friend bool operator==(const TPlan&, const TPlan&) = default;
};

// A cost as the plan counts it: the ships' MC (the sheet's total), the ordnance's MC
// (bought apart), and the minerals and the mass as the sheet shows them, the ordnance's
// included.
struct TPlanCost {
  std::int64_t mc = 0;
  std::int64_t ordnanceMc = 0;
  std::int64_t duranium = 0;
  std::int64_t tritanium = 0;
  std::int64_t molybdenum = 0;
  std::int64_t mass = 0;
  TPlanCost& operator+=(const TPlanCost& other);
  friend TPlanCost operator*(const TPlanCost& unit, std::int64_t count);
  friend bool operator==(const TPlanCost&, const TPlanCost&) = default;
};

// Why a line counts nothing in the totals.
enum class TLeftOut { Counted, NotInLibrary, NoDataSet, PartsMissing };
inline constexpr int kLeftOutReasons = 3;  // the reasons after Counted

struct TLineFigures {
  QString reason;  // why the line counts nothing (a part or the design missing); empty: counted
  TLeftOut leftOut = TLeftOut::Counted;
  TPlanCost unit;
  TPlanCost line;  // unit × quantity
  // The level each area needs; 0 where the ship needs nothing of it (no beams, no launchers).
  std::array<int, kTechAreas> needs{};
  std::array<bool, kTechAreas> above{};  // the need is above the starbase's level
  // How many the stock alone could pay for, the tech it needs included; nothing where a ship
  // costs nothing at all.
  std::optional<std::int64_t> affordable;
};

// One area raised from the starbase's level to the highest level a counted line needs.
struct TTechStep {
  int from = kLeastTech;
  int to = kLeastTech;  // from when nothing above it is needed
  std::int64_t mc = 0;
};

struct TPlanFigures {
  std::vector<TLineFigures> lines;  // one per line of the plan, in order
  TPlanCost ships;                  // the counted lines together
  std::array<TTechStep, kTechAreas> tech;
  std::int64_t techMc = 0;
  TPlanCost total;  // ships, with the tech's MC added to mc
  // The stock against the total: money in mc (ordnanceMc stays 0), the minerals; mass 0.
  TPlanCost available;
  // What the stock lacks, per figure: money against mc + ordnanceMc (in mc), each mineral.
  TPlanCost missing;
  // The lines the totals leave out, by reason (TLeftOut::NotInLibrary first).
  std::array<int, kLeftOutReasons> leftOut{};
};

// The plan's figures on the data set loaded now, its designs found by name (null: not in
// the library). Without a data set every line counts nothing.
TPlanFigures PlanFigures(const TPlan& plan,
                         const std::function<const TDesign*(const QString&)>& find);

// What the totals leave out and why, in one sentence; empty when every line counts.
QString LeftOutText(const TPlanFigures& figures);

// The plan as a table: the race, then the starbase's four tech levels and five stock
// figures, each a row of a caption and a value; a header row ("Diseño", "Cantidad", "MC",
// "MC munición", "Tritanium", "Duranium", "Molybdenum", "Masa"), one row per line with its
// line figures (empty figures where it counts nothing), a row per tech area raised (its
// levels "from → to" and its MC), then the rows "Tecnología", "Total", "Disponible" and
// "Falta"; then, where lines count nothing, a row with LeftOutText alone. Every row has the
// header's eight fields; its captions in the language the interface speaks, as the plan's
// copy and CSV are written. race is the race's name as the plan shows it.
std::vector<QStringList> PlanTable(const TPlan& plan, const TPlanFigures& figures,
                                   const QString& race);
// Tab-separated, one row per line ending in a line feed.
QString TabText(const std::vector<QStringList>& table);
// UTF-8 CSV as RFC 4180 has it: fields holding a comma, a quote or a line break quoted, the
// quotes doubled, each row ending in CR LF. A text that a spreadsheet would take for a
// formula (one beginning with =, +, -, @, a tab or a carriage return) gets a leading
// apostrophe; a whole number is a figure and stays as it is.
QByteArray CsvText(const std::vector<QStringList>& table);
