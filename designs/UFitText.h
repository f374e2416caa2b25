#pragma once
// A fitted ship as text, in the form the sheet's Ctrl+C writes: read back into a design
// (ReadFit) and written from one (FitText). Lines are found by their caption, so
// lines the reader does not need (the figures the sheet recomputes, the hull's own data)
// may stand anywhere and are passed over. Qt Core only; reads the loaded catalogues.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "UDesign.h"
#include "UShipFit.h"

// The first line that could not be used and why; line 0 is the text as a whole.
struct TFitError {
  int line = 0;
  QString text;  // the line as it stood
  QString why;
  // "Línea 3 («Motores: ...»): why", or the reason alone for the text as a whole.
  QString Message() const;
};

// The races' full names (index: race): those texts are written and reasons given with, and
// those of the other language, which readers take as well.
struct TEmpires {
  // Names of one language alone, or with the other's.
  TEmpires(QStringList written, QStringList other = {})
      : names(std::move(written)), otherNames(std::move(other)) {}
  QStringList names;
  QStringList otherNames;
};

struct TFitReading {
  std::optional<TDesign> design;  // the fit, with its parts' places in the data set
  TFitError error;                // when there is none
  int writtenRace = -1;           // the race the text names, where another was asked for
};

// Whether a text reads as a fit rather than as a box's value: two lines or more that are
// not blank, or one that begins with a race's name (empires) or names a hull of the loaded
// data set. A single number copied from a box is no fit.
bool IsFit(const QString& text, const TEmpires& empires);

// What becomes of a fit that names a hull or component the loaded data set lacks.
enum class TMissingParts {
  Refused,  // a paste: the fit must be fitted now
  Kept,     // an import: kept as written where the text gives the part's place
};

// Reads a fit. empires are the races' full names (index: race); with race >= 0 the fit is
// read as that race's, of the hull of the name the text gives, and writtenRace tells which
// race the text named when another. Any Unicode blank reads as a blank, and blanks around
// a line are passed over. Lines a player may leave out (fuel, cargo, ordnance, the figures
// the sheet recomputes) read as 0 or are ignored. On a paste (missing Refused) every level
// and cost a line gives must be the data set's. Lines are numbered from firstLine. The
// design has no name, note or dates.
TFitReading ReadFit(const QString& text, const TEmpires& empires, int race = -1, int firstLine = 1,
                    TMissingParts missing = TMissingParts::Refused);

// The text of a design. Where the loaded data set has all its parts, as the sheet would copy
// it; otherwise without the figures only the data set gives (levels, costs, totals) and
// with the place of its hull and of each component ("n.º"), so that it reads back whole.
// Empty for a race outside empires.
QString FitText(const TDesign& design, const QStringList& empires);

// The text of a fit as the sheet that shows it copies it (Ctrl+C): every row and figure the
// sheet shows, under its caption. empire is the race's full name.
QString FitText(const TShipFit& fit, const QString& empire);
