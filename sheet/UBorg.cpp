/*
 * Builds the sheet for race kRace through the base class.
 */
#include "UBorg.h"

TFFBorg::TFFBorg(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
