/*
 * Builds the sheet for race kRace through the base class.
 */
#include "UEvil.h"

TFFEvil::TFFEvil(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
