#pragma once
// TFFRobot: the ship sheet of race 8 (Robotic Imperium).

#include "URbase.h"
#include "loadout/ULoadout.h"

class TFFRobot : public TFFichaBase {
 public:
  static constexpr int kRace = kRobotRace;
  explicit TFFRobot(QWidget* parent = nullptr);
};
