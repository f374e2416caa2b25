#pragma once
// TFFLiz: the ship sheet of race 1 (Lizard Alliance).

#include "URbase.h"

class TFFLiz : public TFFichaBase {
 public:
  static constexpr int kRace = 1;
  explicit TFFLiz(QWidget* parent = nullptr);
};
