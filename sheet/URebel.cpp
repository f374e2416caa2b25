/*
 * Creates this race's sheet: the base sheet, set up for kRace.
 */
#include "URebel.h"

TFFRebel::TFFRebel(QWidget* parent) : TFFichaBase(parent) {
  CreateForRace(kRace);
}
