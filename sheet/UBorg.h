#pragma once
// TFFBorg: the ship sheet of race 5 (Borg Unity).

#include "URbase.h"

class TFFBorg : public TFFichaBase {
 public:
  static constexpr int kRace = 5;
  explicit TFFBorg(QWidget* parent = nullptr);
};
