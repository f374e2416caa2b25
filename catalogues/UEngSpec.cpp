/*
 * Engine catalogue: nine fixed 66-byte records, plus per-warp fuel figures that a 16-bit field
 * table cannot express.
 */
#include "UEngSpec.h"

constexpr TComponentLayout kEngSpecsLayout = {
    "ENGSPEC.DAT", 66, 9,
    FieldOffsets(
        {{kCost, 20}, {kTritanium, 22}, {kDuranium, 24}, {kMolybdenum, 26}, {kTechLevel, 28}})};

TEngSpecs::TEngSpecs(std::string directory)
    : TComponentSpecs(std::move(directory), kEngSpecsLayout) {}

TFuelFactors TEngSpecs::FuelFactorsAt(int index) const {
  TFuelFactors factors{};
  const std::uint8_t* record = RecordAt(index);
  if (record == nullptr) return factors;
  for (std::size_t warp = 0; warp < factors.size(); ++warp) {
    // Figure w lies at 30 + 4w, so warp 9's ends at byte 66.
    const std::uint8_t* p = record + kFuelFactorsOffset + 4 * warp;
    // Assembled little-endian from four bytes: 01 02 00 00 gives 513.
    factors[warp] = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8U |
        static_cast<std::uint32_t>(p[2]) << 16U | static_cast<std::uint32_t>(p[3]) << 24U);
  }
  return factors;
}
