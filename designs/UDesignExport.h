#pragma once
// Designs as a text file to trade: each design in the sheet's copied form, after lines of
// its own for its name, note and dates; designs separated by an empty line.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "UDesign.h"

// The file's text, every design in it: those whose parts the loaded data set lacks without
// their figures, but with what brings them back whole.
QString ExportText(const std::vector<TDesign>& designs, const QStringList& empires);

struct TImport {
  std::vector<TDesign> designs;  // named, each name free
  QStringList refused;           // "Línea N («...»): why", one per design refused
};

// Reads such a file. A name that taken says is taken (or that an earlier design of the
// file took) gets the first free number appended. A design whose parts the loaded data set
// lacks is kept where its text gives their places, as an export writes it.
TImport ReadImport(const QString& text, const QStringList& empires,
                   const std::function<bool(const QString&)>& taken);
