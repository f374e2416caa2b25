/*
 * Supplies the beam catalogue's record layout and hands it to the shared component catalogue,
 * which does all reading and querying.
 */
#include "UBeamSpec.h"

// A count of 0 reads every complete 36-byte record; the fields follow the 20-byte name back to
// back, the last ending exactly at byte 36, and unlisted codes such as crew read -1.
constexpr TComponentLayout kBeamSpecsLayout = {"BEAMSPEC.DAT", 36, 0,
                                               FieldOffsets({{kCost, 20},
                                                             {kTritanium, 22},
                                                             {kDuranium, 24},
                                                             {kMolybdenum, 26},
                                                             {kMass, 28},
                                                             {kTechLevel, 30},
                                                             {kKillPower, 32},
                                                             {kExplosivePower, 34}})};

TBeamSpecs::TBeamSpecs(std::string directory)
    : TComponentSpecs(std::move(directory), kBeamSpecsLayout) {}
