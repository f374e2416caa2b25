#pragma once
// TEngSpecs: the nine engines of ENGSPEC.DAT, 66-byte records. After the tech level each
// record holds nine 32-bit fuel figures, one per warp; engines have no mass.

#include <array>
#include <cstdint>
#include <string>

#include "UComponentSpecs.h"

// For warp 1 to 9 (index 0 to 8): the fuel (kt) a ship of 100,000 kt burns flying one month
// at that warp.
inline constexpr int kWarps = 9;
using TFuelFactors = std::array<std::int32_t, kWarps>;

class TEngSpecs : public TComponentSpecs {
 public:
  explicit TEngSpecs(std::string directory);

  // The fuel figures of the engine at index; all 0 for an index outside the records. A
  // record cut short by the end of the file reads 0 where its bytes are missing.
  TFuelFactors FuelFactorsAt(int index) const;
};

// The record layout of ENGSPEC.DAT.
extern const TComponentLayout kEngSpecsLayout;
// Where the first of the nine fuel figures lies in an engine record.
inline constexpr int kFuelFactorsOffset = 30;
