/*
 * Builds the sheet for race kRace through the base class.
 */
#include "UBird.h"

TFFBird::TFFBird(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
