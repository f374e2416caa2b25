#include "UEngSpec.h"

constexpr TComponentLayout kEngSpecsLayout = {
    "ENGSPEC.DAT", 66, 9,
    FieldOffsets(
        {{kCost, 20}, {kTritanium, 22}, {kDuranium, 24}, {kMolybdenum, 26}, {kTechLevel, 28}})};

TEngSpecs::TEngSpecs(std::string directory)
    : TComponentSpecs(std::move(directory), kEngSpecsLayout) {}
