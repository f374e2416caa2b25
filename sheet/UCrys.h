#pragma once
// TFFCrys: the ship sheet of race 6 (Crystal Confederation).

#include "URbase.h"

class TFFCrys : public TFFichaBase {
 public:
  static constexpr int kRace = 6;
  explicit TFFCrys(QWidget* parent = nullptr);
};
