#pragma once
// The four catalogues of the loaded data set. The shell alone creates and destroys them;
// the other layers read them, and only while they are alive.
//
// The current engine, beam and torpedo system are the cursors of their catalogues: one of
// each for the whole program, shared by every open ship sheet. The current hull is kept
// per race by the hull catalogue, so it survives closing and reopening the race. These
// cursors move only through designs/USharedParts, which tells every sheet and the pinned
// info windows of each move.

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
