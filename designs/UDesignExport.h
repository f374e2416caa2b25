#pragma once
// Designs as a text file to trade: each design in the sheet's copied form, after lines of
// its own for its name, note and dates; designs separated by an empty line. Where the
// copied form cannot give back the counts the design keeps (a carrier's launchers, a load
// beyond its hull), a line of its own gives them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "UDesign.h"
#include "UFitText.h"

// The file's text, every design in it: those whose parts the loaded data set lacks without
// their figures, but with what brings them back whole.
QString ExportText(const std::vector<TDesign>& designs, const QStringList& empires);

struct TImport {
  std::vector<TDesign> designs;  // in file order, under the names the file gives
  QStringList refused;           // "Línea N («...»): why", one per design refused
};

// Reads such a file. A design without a name takes its hull's. A design whose parts the
// loaded data set lacks is kept where its text gives their places, as an export writes it.
TImport ReadImport(const QString& text, const TEmpires& empires);

// Importing into the library: from a text export or from a designs file (one put aside,
// say), read as far as it can be. A design the library has already is not added again;
// one of another fit under a name taken is added under a free name.
class TDesignStore;

struct TImportOutcome {
  std::vector<TDesign> added;                        // under the names they are added with
  std::vector<std::pair<QString, QString>> renamed;  // of those added: name given, name taken
  QStringList present;   // the library's names of designs it had already
  QStringList refused;   // one line each: where and why
  QStringList problems;  // of a designs file: what is wrong with it besides
  bool kept = true;      // false when the library refused every change
};

// What becomes of designs read for import, against the designs found by name (the library):
// one of the same name and fit (SameFit: the note and dates are not compared), or of the
// same fit under a name the library numbered from it ("Name (2)"), is there already.
TImportOutcome PlanImport(const std::vector<TDesign>& designs,
                          const std::function<const TDesign*(const QString&)>& find);

// Reads bytes to import, a designs file or a text export, and adds to the library what it
// lacks.
TImportOutcome ImportInto(TDesignStore& library, const QByteArray& bytes, const TEmpires& empires);

// The player's report of an import: in its summary the counts (and what is wrong with a
// designs file), in its list the names changed and the designs refused, one a line, each
// group under its count; the list is empty where there is nothing to list.
struct TImportReport {
  QString summary;
  QString list;
};
TImportReport ImportReport(const TImportOutcome& outcome);
