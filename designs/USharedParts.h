#pragma once
// The parts current on every sheet: each race's current hull, kept by the hull catalogue
// so that it outlives the race's sheet, and the current engine, beam and torpedo system,
// the cursors of their catalogues, one of each for the whole program. They are moved here
// and nowhere else. Only while a data set is loaded.

#include <cstdint>

#include "UShipFit.h"

enum class TPartKind { Engine, Beam, Torpedo };

// The current engine, beam and torpedo records.
TFitParts CurrentParts();
// The tech level of the current record of a kind.
std::int64_t CurrentLevel(TPartKind kind);

// A fresh fit of the race's current hull with the current parts.
TShipFit CurrentFit(int race);

// The race's next or previous hull (direction +1 or -1), round its ring of hulls.
void StepHull(int race, int direction);
// The race's hulls of a tech level: onwards until the level is at least the one wanted,
// or back until it is at most that; one round of the ring at most.
void JumpHullLevel(int race, std::int64_t level);
// Makes an entry of the race its current hull; false for an entry of another race.
bool SelectHull(int race, int entry);

// One record of a kind towards a tech level: back when the current record's level is
// higher, on when it is lower (each wrapping at the ends of the file).
void StepPartTowards(TPartKind kind, std::int64_t level);
// Makes the records given current; a part of -1 or outside its file stays as it is.
void SelectParts(const TFitParts& parts);
