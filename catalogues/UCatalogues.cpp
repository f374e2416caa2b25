/*
 * Defines the four catalogue pointers; each is null until something creates it.
 */
#include "UCatalogues.h"

std::unique_ptr<THullSpecs> HullSpecs;
std::unique_ptr<TBeamSpecs> BeamSpecs;
std::unique_ptr<TTorpSpecs> TorpSpecs;
std::unique_ptr<TEngSpecs> EngSpecs;

bool CataloguesAlive() {
  return HullSpecs && BeamSpecs && TorpSpecs && EngSpecs;
}
