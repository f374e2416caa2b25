#pragma once
// TFFRebel: the ship sheet of race 9 (Rebel Alliance).

#include "URbase.h"

class TFFRebel : public TFFichaBase {
 public:
  static constexpr int kRace = 9;
  explicit TFFRebel(QWidget* parent = nullptr);
};
