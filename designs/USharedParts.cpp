/*
 * Moves each race's current hull and the current engine, beam and torpedo records, and tells every
 * follower about any move that changed one. Each mover first records the state, then moves the
 * hull catalogue or a part catalogue's cursor, and then compares the new state with the old. A
 * move that ends where it started therefore tells nothing. The followers live in one
 * function-local static list. The shared flag starts true, and only switching it back on tells a
 * move without moving anything.
 */
#include "USharedParts.h"

#include <utility>

#include "catalogues/UCatalogues.h"

namespace {

// Torpedo breaks out to the final return, so Torpedo and any value outside the three kinds both
// give the torpedo catalogue.
TComponentSpecs& Specs(TPartKind kind) {
  switch (kind) {
    case TPartKind::Engine:
      return *EngSpecs;
    case TPartKind::Beam:
      return *BeamSpecs;
    case TPartKind::Torpedo:
      break;
  }
  return *TorpSpecs;
}

std::int64_t HullLevel(int race) {
  return HullSpecs->GetHullField(race, kTechLevel);
}

bool partsShared = true;

// A function-local static is built on first use, so following works whatever order the program's
// statics start in.
TFollowers<TPartsMove>& Followers() {
  static TFollowers<TPartsMove> followers;
  return followers;
}

// Tells the followers when the race's hull is no longer the one it was.
void ToldIfHullMoved(int race, int before) {
  if (HullSpecs->CurrentHull(race) != before) Followers().Tell({TPartsMove::TWhat::Hull, race});
}

void ToldIfPartsMoved(const TFitParts& before, int by) {
  if (CurrentParts() != before) Followers().Tell({TPartsMove::TWhat::Parts, by});
}

// Any direction above zero steps on. Zero and negative directions step back.
void Step(int race, int direction) {
  direction > 0 ? HullSpecs->NextHull(race) : HullSpecs->PrevHull(race);
}

}  // namespace

TFollowing FollowSharedParts(std::function<void(const TPartsMove&)> moved) {
  return Followers().Follow(std::move(moved));
}

bool PartsShared() {
  return partsShared;
}

void SetPartsShared(bool shared) {
  // Only a switch from unshared to shared tells the followers. Setting true twice, or setting
  // false, changes the flag silently. Race -1 marks a move that no sheet made.
  const bool sharing = shared && !partsShared;
  partsShared = shared;
  if (sharing) Followers().Tell({TPartsMove::TWhat::Parts, -1});
}

TFitParts CurrentParts() {
  return {EngSpecs->Cursor(), BeamSpecs->Cursor(), TorpSpecs->Cursor()};
}

std::int64_t CurrentLevel(TPartKind kind) {
  return Specs(kind).GetField(kTechLevel);
}

TShipFit CurrentFit(int race) {
  return TShipFit(race, HullSpecs->CurrentHull(race), CurrentParts());
}

void StepHull(int race, int direction) {
  const int before = HullSpecs->CurrentHull(race);
  Step(race, direction);
  ToldIfHullMoved(race, before);
}

void JumpHullLevel(int race, std::int64_t level) {
  const int start = HullSpecs->CurrentHull(race);
  // Read before the early return, but only used once the level differs.
  const bool upwards = HullLevel(race) < level;
  if (HullLevel(race) == level) return;
  // Without a match the search ends back at the hull it started from.
  for (int step = 0; step < HullSpecs->Count(); ++step) {
    Step(race, upwards ? +1 : -1);
    // Stops on the first hull that reaches the level, not on an exact match. For example, wanting
    // 5 from level 3 with hulls of levels 4 and 6 ahead, it passes 4 and stops on 6.
    if (upwards ? HullLevel(race) >= level : HullLevel(race) <= level) break;
    if (HullSpecs->CurrentHull(race) == start) break;
  }
  ToldIfHullMoved(race, start);
}

bool SelectHull(int race, int entry) {
  const int before = HullSpecs->CurrentHull(race);
  // A refused entry leaves the hull where it was and tells nothing.
  if (!HullSpecs->SetCurrentHull(race, entry)) return false;
  ToldIfHullMoved(race, before);
  return true;
}

void StepPartTowards(TPartKind kind, std::int64_t level, int by) {
  const TFitParts before = CurrentParts();
  TComponentSpecs& specs = Specs(kind);
  const std::int64_t now = specs.GetField(kTechLevel);
  // Moves at most one record. An equal level moves nothing, and the comparison afterwards then
  // tells nothing.
  if (now > level) {
    specs.Previous();
  } else if (now < level) {
    specs.Next();
  }
  ToldIfPartsMoved(before, by);
}

void JumpPartLevel(TPartKind kind, std::int64_t level, int by) {
  TComponentSpecs& specs = Specs(kind);
  const std::int64_t now = specs.GetField(kTechLevel);
  // An empty catalogue, or a level already met, leaves the cursor and the followers untouched.
  if (now == level || specs.Count() == 0) return;
  const bool upwards = level > now;
  // Ranks a record's level: reaching the level wanted ranks first, nearest it first; a
  // record short of it ranks after, the farthest in the direction first.
  auto rank = [&](std::int64_t at) {
    const bool reaches = upwards ? at >= level : at <= level;
    const std::int64_t distance = upwards ? at - level : level - at;
    return std::pair<bool, std::int64_t>(!reaches, reaches ? distance : -distance);
  };
  // The pairs compare lexicographically, and a record replaces the best only on a strictly lower
  // rank, so among equal ranks the earliest record wins. For example, upwards to 5 over levels 3,
  // 7 and 6, the ranks are (true,2), (false,2) and (false,1), and level 6 is chosen. Over levels 1
  // and 3 alone, the ranks (true,4) and (true,2) choose 3, the highest.
  int best = 0;
  for (int index = 1; index < specs.Count(); ++index) {
    if (rank(specs.FieldAt(index, kTechLevel)) < rank(specs.FieldAt(best, kTechLevel)))
      best = index;
  }
  // Taken after the early returns, just before Select, so the comparison sees the cursor as it
  // stood before this move.
  const TFitParts before = CurrentParts();
  specs.Select(best);
  ToldIfPartsMoved(before, by);
}

void SelectParts(const TFitParts& parts, int by) {
  const TFitParts before = CurrentParts();
  // All three cursors move before a single comparison, so a change to several parts tells one
  // move.
  EngSpecs->Select(parts.engine);
  BeamSpecs->Select(parts.beam);
  TorpSpecs->Select(parts.torpedo);
  ToldIfPartsMoved(before, by);
}
