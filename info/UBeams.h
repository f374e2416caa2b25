#pragma once
// TFInfoBeams: the current beam weapon's cost, minerals, mass and powers.

#include "UTecInfo.h"

class TFInfoBeams : public TFInfoTec {
 public:
  explicit TFInfoBeams(QWidget* parent = nullptr);
  TLabel *LKill = nullptr, *Label7 = nullptr, *Label8 = nullptr, *LExplo = nullptr,
         *Label1 = nullptr, *LMass = nullptr;

 protected:
  std::vector<TFieldLabel> FieldLabels() const override;
};
