#pragma once
// The four catalogues of the loaded data set. The shell alone creates and destroys
// them; every other layer only reads them, and only while they are alive.
//
// The current engine, beam and torpedo system are the cursors of their catalogues: one of
// each for the whole program, shared by every open ship sheet. A sheet that moves one
// moves it for all; each sheet's tech-level boxes follow the shared records again when
// the sheet is activated and after a new data set (Cambio). The current hull is kept
// per race by the hull catalogue, so it survives closing and reopening the race.

#include <memory>

#include "UBeamSpec.h"
#include "UEngSpec.h"
#include "UHulSpec.h"
#include "UTorpSpec.h"

extern std::unique_ptr<THullSpecs> HullSpecs;
extern std::unique_ptr<TBeamSpecs> BeamSpecs;
extern std::unique_ptr<TTorpSpecs> TorpSpecs;
extern std::unique_ptr<TEngSpecs> EngSpecs;

// True while all four catalogues are alive.
bool CataloguesAlive();
