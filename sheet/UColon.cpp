/*
 * Builds the sheet for race kRace through the base class.
 */
#include "UColon.h"

TFFColon::TFFColon(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
