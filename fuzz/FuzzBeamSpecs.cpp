// Fuzzes the beam weapon reader: the input is BEAMSPEC.DAT as the catalogue finds it.

#include "FuzzSupport.h"
#include "catalogues/UBeamSpec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteFuzzFile("BEAMSPEC.DAT", data, size);
  TBeamSpecs specs(FuzzDir());
  if (specs.Open()) ExerciseComponent(specs);
  return 0;
}
