// Fuzzes the reader of the designs file: any bytes are read or refused without fault, a
// file it reads is written and read back to the same designs, and each design's figures
// on the sample data set are computed without fault whatever its places and counts.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalogues/USpec.h"
#include "designs/UBiblioteca.h"
#include "designs/UTextoFicha.h"
#include "sheet/UFichaDiseno.h"
#include "shell/UDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList empires = [] {
    SetWarningHandler([](const std::string&) {});
    if (!LoadDataSet(BRENNIC_SAMPLE_DIR)) std::abort();
    return Imperios();
  }();
  const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::vector<TDiseno> designs;
  QString why;
  if (!LeerJsonDisenos(json, designs, why)) {
    if (why.isEmpty() || !designs.empty()) std::abort();
    return 0;
  }
  std::vector<TDiseno> again;
  if (!LeerJsonDisenos(JsonDisenos(designs), again, why) || again != designs) std::abort();
  for (const TDiseno& design : designs) {
    const TDisenoResuelto where = ResolverDiseno(design);
    if (where.Ok()) {
      CifrasDiseno(design, where);
      ExcesoDiseno(design, where.hullEntry);
    }
    TextoFicha(design, empires);
  }
  return 0;
}
