// Fuzzes the torpedo system reader: the input is TORPSPEC.DAT as the catalogue finds it.

#include "FuzzSupport.h"
#include "catalogues/UTorpSpec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteFuzzFile("TORPSPEC.DAT", data, size);
  TTorpSpecs specs(FuzzDir());
  if (specs.Open()) ExerciseComponent(specs);
  return 0;
}
