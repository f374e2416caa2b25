// Fuzzes the reader of a copied fit and of an exported designs file against the sample
// data set: any text is read without fault, and a fit or a file it reads, written again,
// reads back as the same designs.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalogues/USpec.h"
#include "designs/UDesignExport.h"
#include "designs/UFitText.h"
#include "sheet/USheetDesign.h"
#include "shell/UDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList empires = [] {
    SetWarningHandler([](const std::string&) {});
    if (!LoadDataSet(BRENNIC_SAMPLE_DIR)) std::abort();
    return EmpireNames();
  }();
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const TFitReading read = ReadFit(text, empires);
  if (read.design) {
    const QString again = FitText(*read.design, empires);
    const TFitReading reread = ReadFit(again, empires);
    if (!reread.design || !(*reread.design == *read.design)) std::abort();
  } else if (read.error.why.isEmpty()) {
    std::abort();  // a refusal always says why
  }
  // A file read, written again (designs the data set lacks included), reads back whole.
  const TImport imported = ReadImport(text, empires);
  for (const TDesign& design : imported.designs) {
    if (design.name.isEmpty()) std::abort();
  }
  const TImport again = ReadImport(ExportText(imported.designs, empires), empires);
  if (!again.refused.isEmpty() || again.designs != imported.designs) std::abort();
  return 0;
}
