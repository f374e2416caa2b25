/*
 * Gives the torpedo catalogue its record layout: the file, 38-byte records, ten of them, and where
 * each field sits. TComponentSpecs reads the records from it.
 */
#include "UTorpSpec.h"

// The nine fields are consecutive 16-bit slots from byte 20 to byte 36, so the last one ends
// exactly at byte 38.
constexpr TComponentLayout kTorpSpecsLayout = {"TORPSPEC.DAT", 38, 10,
                                               FieldOffsets({{kCost, 20},
                                                             {kLauncherCost, 22},
                                                             {kTritanium, 24},
                                                             {kDuranium, 26},
                                                             {kMolybdenum, 28},
                                                             {kMass, 30},
                                                             {kTechLevel, 32},
                                                             {kKillPower, 34},
                                                             {kExplosivePower, 36}})};

TTorpSpecs::TTorpSpecs(std::string directory)
    : TComponentSpecs(std::move(directory), kTorpSpecsLayout) {}
