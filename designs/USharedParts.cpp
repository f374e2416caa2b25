#include "USharedParts.h"

#include "catalogues/UCatalogues.h"

namespace {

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

}  // namespace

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
  direction > 0 ? HullSpecs->NextHull(race) : HullSpecs->PrevHull(race);
}

void JumpHullLevel(int race, std::int64_t level) {
  const int start = HullSpecs->CurrentHull(race);
  const bool upwards = HullLevel(race) < level;
  if (HullLevel(race) == level) return;
  // Without a match the search ends back at the hull it started from.
  for (int step = 0; step < HullSpecs->Count(); ++step) {
    StepHull(race, upwards ? +1 : -1);
    if (upwards ? HullLevel(race) >= level : HullLevel(race) <= level) return;
    if (HullSpecs->CurrentHull(race) == start) return;
  }
}

bool SelectHull(int race, int entry) {
  return HullSpecs->SetCurrentHull(race, entry);
}

void StepPartTowards(TPartKind kind, std::int64_t level) {
  TComponentSpecs& specs = Specs(kind);
  const std::int64_t now = specs.GetField(kTechLevel);
  if (now > level) {
    specs.Previous();
  } else if (now < level) {
    specs.Next();
  }
}

void SelectParts(const TFitParts& parts) {
  EngSpecs->Select(parts.engine);
  BeamSpecs->Select(parts.beam);
  TorpSpecs->Select(parts.torpedo);
}
