// Fuzzes the reader of the designs file: any bytes are read or refused without fault, a
// file it reads is written and read back to the same designs, and each design's figures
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
  std::vector<TDesign> designs;
  QString why;
  if (!ReadDesignsJson(json, designs, why)) {
    if (why.isEmpty() || !designs.empty()) std::abort();
    return 0;
  }
  std::vector<TDesign> again;
  if (!ReadDesignsJson(DesignsJson(designs), again, why) || again != designs) std::abort();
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
