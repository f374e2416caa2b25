/*
 * Builds the sheet for race kRace through the base class.
 */
#include "UCrys.h"

TFFCrys::TFFCrys(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
