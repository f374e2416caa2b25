/*
 * Builds the sheet for race kRace through the base class.
 */
#include "UFeds.h"

TFFFeds::TFFFeds(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
