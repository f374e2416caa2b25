#pragma once
// TFFFeds: the ship sheet of race 0 (Solar Federation).

#include "URbase.h"

class TFFFeds : public TFFichaBase {
 public:
  static constexpr int kRace = 0;
  explicit TFFFeds(QWidget* parent = nullptr);
};
