// Fuzzes the reader of the plans file: any bytes are read as far as they can be without
// fault, and the plans and starbase dates it reads are written and read back whole and
// alike.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "designs/UPlanStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const TPlansFile file = ReadPlansFile(json);
  const TPlansFile again = ReadPlansFile(PlansJson(file.plans, file.changed));
  if (!again.Whole() || again.plans != file.plans || again.changed != file.changed) std::abort();
  return 0;
}
