#pragma once
// The fitted ship as plain text, in the sheet's own words: a title line, one line per row
// of the component grid, then the loadout, the minefield and the totals. It only lays out
// the captions and values the sheet shows; it computes no figure of its own.

#include <QString>
#include <vector>

// One row of the component grid: hull, engines, beams, launchers or fighter bays.
struct TShipTextRow {
  QString title;  // the row's caption ("Casco", "Motores", ...)
  QString count;  // empty where the row shows no count
  QString name;   // empty where the row shows no name
  QString level;  // empty where the row shows no tech level
  QString cost;   // the row's cost column
};

// A caption and the value shown beside it ("Fuel" and "0 Kt").
struct TShipTextFigure {
  QString title;
  QString value;
};

struct TShipTextSheet {
  QString empire;        // the race's full name
  QString hullName;      // as the sheet shows it; trimmed here
  QString levelCaption;  // title of the tech-level column
  QString costCaption;   // title of the cost column
  std::vector<TShipTextRow> rows;
  std::vector<TShipTextFigure> figures;  // loadout, minefield and totals, in order
};

// A name without its trailing blanks and fill bytes (controls, spaces of any kind).
QString TrimName(const QString& name);

// The text, one line per entry, each ended by a line feed.
QString ShipText(const TShipTextSheet& sheet);
