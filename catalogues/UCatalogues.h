#pragma once
// The four catalogues of the loaded data set. The shell alone creates and destroys
// them; every other layer only reads them, and only while they are alive.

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
