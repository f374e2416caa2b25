// Fuzzes the reader of the designs file: any bytes are read as far as they can be without
// fault, the designs it reads are written and read back the same, and each design's figures
// on the sample data set are computed without fault whatever its places and counts.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalogues/USpec.h"
#include "designs/UDesignStore.h"
#include "designs/UFitText.h"
#include "sheet/USheetDesign.h"
#include "shell/UDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList empires = [] {
    SetWarningHandler([](const std::string&) {});
    if (!LoadDataSet(BRENNIC_SAMPLE_DIR)) std::abort();
    return EmpireNames();
  }();
  const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const TDesignsFile file = ReadDesignsFile(json);
  const std::vector<TDesign>& designs = file.designs;
  // What it reads, written again, reads back whole and alike.
  const TDesignsFile again = ReadDesignsFile(DesignsJson(designs));
  if (!again.Whole() || again.designs != designs) std::abort();
  for (const TDesign& design : designs) {
    const TResolvedDesign where = ResolveDesign(design);
    if (where.Ok()) {
      DesignFigures(design, where);
      DesignExcess(design, where.hullEntry);
    }
    FitText(design, empires);
  }
  return 0;
}
