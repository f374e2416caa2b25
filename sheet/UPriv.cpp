/*
 * Constructs the sheet for race 4, set up by CreateForRace from that race's table row.
 */
#include "UPriv.h"

// Only CreateForRace is added here; everything else comes from the shared sheet constructor.
TFFPriv::TFFPriv(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
