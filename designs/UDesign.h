#pragma once
// TDesign: a fitted ship kept under a name: race, hull, components, counts, ordnance,
// fuel, cargo and a note. Its figures are not kept: they are computed from the data set
// loaded now (TCifrasDiseno), so they follow the data set. Qt Core only.

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "UShipFit.h"
#include "loadout/ULoadout.h"

// A component by its name (as shown, trimmed) and its place in its file (-1: none given).
struct TComponentPart {
  QString name;
  int index = -1;
  friend bool operator==(const TComponentPart&, const TComponentPart&) = default;
};

struct TDesign {
  QString name;  // unique in the library
  int race = 0;  // 0 to 10
  QString hull;  // the hull's name as shown, trimmed
  int hullNumber = 0;
  TComponentPart engine;
  TComponentPart beam;
  TComponentPart torpedo;
  std::int64_t beams = 0;      // beams fitted
  std::int64_t launchers = 0;  // launchers fitted; on a carrier its bays
  std::int64_t ordnance = 0;   // torpedoes or fighters carried
  std::int64_t fuel = 0;
  std::int64_t cargo = 0;
  QString note;
  QDateTime created;
  QDateTime changed;
  friend bool operator==(const TDesign&, const TDesign&) = default;
};

// Two designs of the same fit: alike in everything but the name, the note and the dates.
bool SameFit(const TDesign& a, const TDesign& b);
// The name itself when not taken, else with the first number from 2 that gives a name not
// taken: "Name (2)".
QString FreeName(const QString& name, const std::function<bool(const QString&)>& taken);

// A design's dates as the designs file and the export keep them: in UTC, within the years 1
// to 9999 that their text can hold. An invalid date becomes the epoch, so that whatever is
// written reads back.
QDateTime KeptDate(const QDateTime& date);
// The text of a date kept ("2026-01-02T03:04:05.006Z"), and a date read from such text:
// with any offset, brought to UTC and within the years kept; nothing when it is no date.
QString DateText(const QDateTime& date);
std::optional<QDateTime> ReadDate(const QString& text);
// The same from ASCII bytes, the form DateText writes read without making a string.
std::optional<QDateTime> ReadDate(QByteArrayView text);

// Where a design stands in the data set loaded now: the hull's entry and each
// component's record, or why it cannot be shown.
struct TResolvedDesign {
  int hullEntry = -1;
  int engine = -1;
  int beam = -1;
  int torpedo = -1;
  QString missing;  // empty when every part is in the data set
  bool Ok() const { return missing.isEmpty(); }
};

// What a design carries.
TFitLoad LoadOf(const TDesign& design);

// The names of the loaded data set as shown, trimmed: hulls by entry, components by
// record. Built once for resolving many designs.
struct TDataSetIndex {
  std::vector<QString> hulls;
  std::vector<QString> engines;
  std::vector<QString> beams;
  std::vector<QString> torpedoes;
};
// Empty without a data set.
TDataSetIndex DataSetIndex();

// Two names alike once trimmed, without regard to case.
bool SameName(const QString& a, const QString& b);
// A name from the game's files (Windows-1252 bytes) as shown, trimmed.
QString DataSetName(const std::string& bytes);

// The design's parts in the loaded catalogues: the race's hull of that number and name,
// each component at its place when the name agrees there, else by name. Without a data
// set, or with a part missing, says which.
TResolvedDesign ResolveDesign(const TDesign& design);
TResolvedDesign ResolveDesign(const TDesign& design, const TDataSetIndex& names);
// What keeps the counts from fitting the hull, or empty.
QString DesignExcess(const TDesign& design, int hullEntry);
// The words for an excess: "5 cañones: el casco admite 4".
QString ExcessText(const TFitExcess& excess);
// A resolved design as a fit, its load brought within the hull as a sheet holds it.
TShipFit FitOfDesign(const TDesign& design, const TResolvedDesign& where);
// The design of a fit, without a name, note or dates: the parts its hull shows and its load.
// Only while a data set is loaded.
TDesign DesignOfFit(const TShipFit& fit);
// The figures of a resolved design, as the sheet would show them for it; none without a
// data set or a hull.
TFitFigures DesignFigures(const TDesign& design, const TResolvedDesign& where);

// What a fit carries as its views write it (the library's row, the comparison's column):
// the engines, each mount or bay count and the ordnance in the rows its hull shows them.
struct TFitCounts {
  std::optional<std::int64_t> engines;  // none where no hull of the data set gives the count
  std::optional<std::int64_t> beams;
  std::optional<std::int64_t> launchers;
  std::optional<std::int64_t> bays;
  std::optional<std::int64_t> torpedoes;
  std::optional<std::int64_t> fighters;
  std::int64_t fuel = 0;
  std::int64_t cargo = 0;
  friend bool operator==(const TFitCounts&, const TFitCounts&) = default;
};
// The counts of a fit's figures.
TFitCounts CountsOf(const TFitFigures& figures);
// The counts a design stores, for one the data set cannot price, as a priced one shows
// them: its rows are its hull's where the data set has the hull (hullEntry >= 0), else
// what its parts say (a torpedo named means launchers, none a carrier's bays, as its text
// says); a row the design stores something in is never left out.
TFitCounts StoredCounts(const TDesign& design, int hullEntry);
