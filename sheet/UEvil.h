#pragma once
// TFFEvil: the ship sheet of race 7 (Evil Empire).

#include "URbase.h"

class TFFEvil : public TFFichaBase {
 public:
  static constexpr int kRace = 7;
  explicit TFFEvil(QWidget* parent = nullptr);
};
