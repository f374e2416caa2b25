#pragma once
// TEngSpecs: the nine engines of ENGSPEC.DAT, 66-byte records. The nine 32-bit figures after the
// tech level are kept with the record but not used; engines have no mass.

#include <string>

#include "UComponentSpecs.h"

class TEngSpecs : public TComponentSpecs {
 public:
  explicit TEngSpecs(std::string directory);
};

// The record layout of ENGSPEC.DAT.
extern const TComponentLayout kEngSpecsLayout;
