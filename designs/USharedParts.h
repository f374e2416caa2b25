#pragma once
// The parts current on every sheet: each race's current hull, kept by the hull catalogue
// so that it outlives the race's sheet, and the current engine, beam and torpedo system,
// the cursors of their catalogues, one of each for the whole program. They are moved here
// and nowhere else, and each move is told to whoever follows them (the sheets and the
// info windows). Only while a data set is loaded.

#include <cstdint>
#include <functional>

#include "UFollowers.h"
#include "UShipFit.h"

enum class TPartKind { Engine, Beam, Torpedo };

// A move of the current parts: the engine, beam and torpedo records, or one race's hull.
// race: the race whose hull moved, or whose sheet moved the parts (-1: none).
struct TPartsMove {
  enum class TWhat { Parts, Hull };
  TWhat what;
  int race;
};
// Told after every move that changed a current part, until the following ends.
[[nodiscard]] TFollowing FollowSharedParts(std::function<void(const TPartsMove&)> moved);

// Whether every sheet shares the current engine, beam and torpedo records (at first).
// Unshared, each sheet keeps its own and makes them the current ones when it is activated
// or moves one; sharing again tells a move of the parts (race -1) to every follower, so
// that every sheet takes those of the sheet that made them current last.
bool PartsShared();
void SetPartsShared(bool shared);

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
// higher, on when it is lower (each wrapping at the ends of the file). by: the race whose
// sheet moves it.
void StepPartTowards(TPartKind kind, std::int64_t level, int by);
// The record of a kind nearest a tech level from the current one's side: upwards the
// lowest level at least the one wanted (else the highest level there is), downwards the
// highest at most the one wanted (else the lowest); the first such record in the file.
void JumpPartLevel(TPartKind kind, std::int64_t level, int by);
// Makes the records given current; a part of -1 or outside its file stays as it is.
void SelectParts(const TFitParts& parts, int by);
