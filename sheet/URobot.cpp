/*
 * Builds the base sheet and sets it up for this race, kRace.
 */
#include "URobot.h"

TFFRobot::TFFRobot(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
