#pragma once
// TFFColon: the ship sheet of race 10 (Colonies Of Man).

#include "URbase.h"

class TFFColon : public TFFichaBase {
 public:
  static constexpr int kRace = 10;
  explicit TFFColon(QWidget* parent = nullptr);
};
