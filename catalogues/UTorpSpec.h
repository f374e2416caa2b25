#pragma once
// TTorpSpecs: the ten torpedo systems of TORPSPEC.DAT, 38-byte records. Minerals and mass are per
// launcher; cost (code 13) and the powers are per torpedo.

#include <string>

#include "UComponentSpecs.h"

class TTorpSpecs : public TComponentSpecs {
 public:
  explicit TTorpSpecs(std::string directory);
};

// The record layout of TORPSPEC.DAT.
extern const TComponentLayout kTorpSpecsLayout;
