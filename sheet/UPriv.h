#pragma once
// TFFPriv: the ship sheet of race 4 (Privateer Bands).

#include "URbase.h"

class TFFPriv : public TFFichaBase {
 public:
  static constexpr int kRace = 4;
  explicit TFFPriv(QWidget* parent = nullptr);
};
