// Fuzzes the reader of a copied fit and of an exported designs file against the sample
// data set: any text is read without fault, and a fit it reads, written again, reads back
// as the same design.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalogues/USpec.h"
#include "designs/UExportar.h"
#include "designs/UTextoFicha.h"
#include "sheet/UFichaDiseno.h"
#include "shell/UDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList empires = [] {
    SetWarningHandler([](const std::string&) {});
    if (!LoadDataSet(BRENNIC_SAMPLE_DIR)) std::abort();
    return Imperios();
  }();
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const TLecturaFicha read = LeerFicha(text, empires);
  if (read.design) {
    const QString again = TextoFicha(*read.design, empires);
    const TLecturaFicha reread = LeerFicha(again, empires);
    if (!reread.design || !(*reread.design == *read.design)) std::abort();
  } else if (read.error.why.isEmpty()) {
    std::abort();  // a refusal always says why
  }
  const TImportacion imported =
      LeerImportacion(text, empires, [](const QString&) { return false; });
  for (const TDiseno& design : imported.designs) {
    if (design.name.isEmpty()) std::abort();
  }
  return 0;
}
