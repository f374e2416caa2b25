#pragma once
// TFInfoFight: what one fighter costs and weighs; fixed texts, never filled.

#include "UTecInfo.h"

class TFInfoFight : public TFInfoTec {
 public:
  explicit TFInfoFight(QWidget* parent = nullptr);
  TLabel *Label5 = nullptr, *Label6 = nullptr, *LSCost = nullptr, *Label1 = nullptr,
         *LMass = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
         *Label10 = nullptr;
};
