/*
 * Constructs the sheet for race 1, set up by CreateForRace from that race's table row.
 */
#include "ULiz.h"

// Only CreateForRace is added here; everything else comes from the shared sheet constructor.
TFFLiz::TFFLiz(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
