#pragma once
// TFFBird: the ship sheet of race 2 (Empire Of The Birds).

#include "URbase.h"

class TFFBird : public TFFichaBase {
 public:
  static constexpr int kRace = 2;
  explicit TFFBird(QWidget* parent = nullptr);
};
