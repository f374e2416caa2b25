#pragma once
// TFFRobot: the ship sheet of race 8 (Robotic Imperium).

#include "URbase.h"

class TFFRobot : public TFFichaBase {
 public:
  static constexpr int kRace = 8;
  explicit TFFRobot(QWidget* parent = nullptr);
};
