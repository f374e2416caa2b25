// Fuzzes the engine reader: the input is ENGSPEC.DAT as the catalogue finds it.

#include "FuzzSupport.h"
#include "catalogues/UEngSpec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteFuzzFile("ENGSPEC.DAT", data, size);
  TEngSpecs specs(FuzzDir());
  if (specs.Open()) ExerciseComponent(specs);
  return 0;
}
