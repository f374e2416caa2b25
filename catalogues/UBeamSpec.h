#pragma once
// TBeamSpecs: the beam weapons of BEAMSPEC.DAT, 36-byte records, as many as the file holds.

#include <string>

#include "UComponentSpecs.h"

class TBeamSpecs : public TComponentSpecs {
 public:
  explicit TBeamSpecs(std::string directory);
};

// The record layout of BEAMSPEC.DAT.
extern const TComponentLayout kBeamSpecsLayout;
