/*
 * Builds the sheet for race kRace through the base class.
 */
#include "UFasc.h"

TFFFasc::TFFFasc(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
