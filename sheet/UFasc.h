#pragma once
// TFFFasc: the ship sheet of race 3 (Fascist Empire).

#include "URbase.h"

class TFFFasc : public TFFichaBase {
 public:
  static constexpr int kRace = 3;
  explicit TFFFasc(QWidget* parent = nullptr);
};
