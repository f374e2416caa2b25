/*
 * Builds a fitted ship from the hull and part catalogues and keeps what it carries within the
 * hull. The constructor and SetParts copy the hull's figures and the parts' costs and minerals
 * into figures_. The setters clamp each edit against limits taken from the copied hull figures.
 * Check, Figures and Loadout read those copies. TechNeeds reads the engine and beam levels from
 * the catalogues afresh. The parts' figures therefore follow the catalogues only when the fit is
 * built or its parts are set.
 */
#include "UShipFit.h"

#include <algorithm>

#include "catalogues/UCatalogues.h"

namespace {

std::int64_t AtLeastZero(std::int64_t value) {
  return std::max<std::int64_t>(value, 0);
}

THullFigures HullFiguresOf(int entry) {
  THullFigures hull;
  // An entry outside the hull catalogue gives default-constructed figures. This is what hullEntry
  // -1 yields.
  if (entry < 0 || entry >= HullSpecs->Count()) return hull;
  // Reads one field of this entry as a 64-bit number.
  auto code = [entry](int field) -> std::int64_t { return HullSpecs->EntryField(entry, field); };
  hull.part = {code(kCost), code(kTritanium), code(kDuranium), code(kMolybdenum), code(kMass)};
  hull.techLevel = code(kTechLevel);
  hull.crew = code(kCrew);
  hull.engines = code(kEngines);
  hull.beamMounts = code(kBeamMounts);
  hull.launchers = code(kTorpLaunchers);
  hull.fighterBays = code(kFighterBays);
  hull.tank = code(kFuel);
  hull.hold = code(kCargo);
  return hull;
}

// One part of a record: its cost, minerals and, where the catalogue has it, its mass. No
// part (-1) is nothing; the cursor of an empty catalogue reads as its fields do (-1 each).
TResources PartOf(const TComponentSpecs& specs, int index, int costCode, bool hasMass) {
  if (index < 0) return {};
  return {specs.FieldAt(index, costCode), specs.FieldAt(index, kTritanium),
          specs.FieldAt(index, kDuranium), specs.FieldAt(index, kMolybdenum),
          hasMass ? specs.FieldAt(index, kMass) : 0};
}

}  // namespace

TShipFit::TShipFit(int race, int hullEntry, const TFitParts& parts)
    : race_(race), hullEntry_(hullEntry) {
  figures_.hull = HullFiguresOf(hullEntry);
  figures_.race = race;
  SetParts(parts);
  // Filled after SetParts, so a new fit has every beam mount and every launcher or bay filled.
  // Ordnance, fuel and cargo keep their zero defaults.
  load_.beams = MaxBeams();
  load_.launchersOrBays = MaxLaunchers();
}

std::int64_t TShipFit::MaxBeams() const {
  return AtLeastZero(figures_.hull.beamMounts);
}

std::int64_t TShipFit::MaxLaunchers() const {
  // A carrier's bays come back as the hull gives them, without the floor at zero that launchers
  // get.
  if (IsCarrier()) return figures_.hull.fighterBays;
  return AtLeastZero(figures_.hull.launchers);
}

std::int64_t TShipFit::Tank() const {
  return AtLeastZero(figures_.hull.tank);
}

std::int64_t TShipFit::Hold() const {
  return AtLeastZero(figures_.hull.hold);
}

std::int64_t TShipFit::MaxOrdnance(const TFitLoad& load) const {
  // Takes a load rather than load_, so Check can test a load other than the fit's own. Without
  // ordnance showing, the limit is 0.
  return ShowsOrdnance(load) ? Hold() : 0;
}

void TShipFit::SetBeams(std::int64_t beams) {
  load_.beams = std::clamp<std::int64_t>(beams, 0, MaxBeams());
}

void TShipFit::SetLaunchers(std::int64_t launchers) {
  // A carrier ignores the count asked for and keeps all its bays. Setting launchers to 0 on a
  // torpedo ship hides the ordnance, so the torpedoes are dropped.
  load_.launchersOrBays =
      IsCarrier() ? MaxLaunchers() : std::clamp<std::int64_t>(launchers, 0, MaxLaunchers());
  if (!ShowsOrdnance()) load_.ordnance = 0;
}

void TShipFit::SetOrdnance(std::int64_t ordnance) {
  load_.ordnance = std::clamp<std::int64_t>(ordnance, 0, MaxOrdnance(load_));
  // Ordnance keeps its clamped value and cargo gives way. For example, with hold 100 and cargo 80,
  // setting ordnance 50 leaves cargo at 50. A cargo of 0 is left as it is.
  if (load_.ordnance + load_.cargo > Hold() && load_.cargo > 0)
    load_.cargo = Hold() - load_.ordnance;
}

void TShipFit::SetFuel(std::int64_t fuel) {
  load_.fuel = std::clamp<std::int64_t>(fuel, 0, Tank());
}

void TShipFit::SetCargo(std::int64_t cargo) {
  load_.cargo = std::clamp<std::int64_t>(cargo, 0, Hold());
  // This mirrors SetOrdnance. With hold 100 and ordnance 60, setting cargo 70 cuts the ordnance to
  // 30.
  if (load_.ordnance + load_.cargo > Hold() && load_.ordnance > 0)
    load_.ordnance = Hold() - load_.cargo;
}

void TShipFit::SetLoad(const TFitLoad& load) {
  SetBeams(load.beams);
  // Launchers come before ordnance, so the ordnance limit sees the new launcher count. Ordnance
  // goes last, so on a full hold it keeps its value and cargo takes what is left.
  SetLaunchers(load.launchersOrBays);
  SetFuel(load.fuel);
  SetCargo(load.cargo);
  SetOrdnance(load.ordnance);
}

void TShipFit::SetParts(const TFitParts& parts) {
  // The load is not re-clamped; its limits depend only on the hull.
  parts_ = parts;
  figures_.engine = PartOf(*EngSpecs, parts.engine, kCost, false);
  figures_.beam = PartOf(*BeamSpecs, parts.beam, kCost, true);
  // One torpedo record gives two costs: its launcher cost for the mounted launcher, and its plain
  // cost for each torpedo carried.
  figures_.torpedo.launcher = PartOf(*TorpSpecs, parts.torpedo, kLauncherCost, true);
  const bool torpedo = parts.torpedo >= 0;
  figures_.torpedo.torpedoCost = torpedo ? TorpSpecs->FieldAt(parts.torpedo, kCost) : 0;
  figures_.torpedo.techLevel = torpedo ? TorpSpecs->FieldAt(parts.torpedo, kTechLevel) : 0;
}

std::optional<TFitExcess> TShipFit::Check(const TFitLoad& load, const TFixedCounts& stated) const {
  // The counts the hull fixes are its own: one stated must be theirs.
  if (stated.engines && *stated.engines != figures_.hull.engines) {
    return TFitExcess{TFitField::Engines, *stated.engines, figures_.hull.engines};
  }
  // Bays are compared only on a carrier. On any other hull a stated bay count is ignored.
  if (IsCarrier() && stated.bays && *stated.bays != figures_.hull.fighterBays) {
    return TFitExcess{TFitField::Bays, *stated.bays, figures_.hull.fighterBays};
  }
  // Checked in array order, and the first failure is returned. Hold comes last, so cargo 60 and
  // ordnance 50 in a hold of 100 pass each on its own and report Hold with value 110.
  const struct {
    TFitField field;
    std::int64_t value;
    std::int64_t limit;
  } checks[] = {
      {TFitField::Beams, load.beams, MaxBeams()},
      // A carrier's bays are the hull's, whatever the load says.
      {TFitField::Launchers, IsCarrier() ? 0 : load.launchersOrBays,
       IsCarrier() ? 0 : MaxLaunchers()},
      {TFitField::Ordnance, load.ordnance, MaxOrdnance(load)},
      {TFitField::Fuel, load.fuel, Tank()},
      {TFitField::Cargo, load.cargo, Hold()},
      {TFitField::Hold, load.cargo + load.ordnance, Hold()},
  };
  for (const auto& check : checks) {
    if (check.value < 0 || check.value > check.limit)
      return TFitExcess{check.field, check.value, check.limit};
  }
  return std::nullopt;
}

TFitTech TShipFit::TechNeeds() const {
  TFitTech needs;
  needs.hull = figures_.hull.techLevel;
  if (parts_.engine >= 0) needs.engine = EngSpecs->FieldAt(parts_.engine, kTechLevel);
  // A beam is counted only on a hull with mounts and with at least one beam mounted.
  if (HasBeams() && parts_.beam >= 0 && load_.beams > 0) {
    needs.beam = BeamSpecs->FieldAt(parts_.beam, kTechLevel);
  }
  // A carrier's bays are no launchers: they need no torpedo tech.
  if (ShowsMinefield() && parts_.torpedo >= 0) needs.torpedo = figures_.torpedo.techLevel;
  return needs;
}

TFitFigures TShipFit::Figures() const {
  TFitFigures figures;
  figures.engines = figures_.hull.engines;
  // Rows the hull does not show stay as empty optionals. A carrier reports its bays and fighters,
  // and a torpedo ship its launchers, plus its torpedoes and minefield while launchers are
  // mounted.
  if (HasBeams()) figures.beams = load_.beams;
  if (IsCarrier()) {
    figures.bays = load_.launchersOrBays;
    figures.fighters = load_.ordnance;
  } else if (IsTorpedoShip()) {
    figures.launchers = load_.launchersOrBays;
    if (ShowsMinefield()) {
      figures.torpedoes = load_.ordnance;
      figures.minefield = Mines();
    }
  }
  figures.fuel = load_.fuel;
  figures.cargo = load_.cargo;
  figures.crew = figures_.hull.crew;
  figures.tank = Tank();
  figures.hold = Hold();
  figures.tech = TechNeeds();
  figures.totals = Totals();
  return figures;
}

TLoadout TShipFit::Loadout() const {
  // Starts from the copied hull and part figures, then sets the counts from the current load.
  TLoadout loadout = figures_;
  loadout.beams = load_.beams;
  // A carrier's bays are no launchers: they add nothing to the sums.
  loadout.launchers = IsTorpedoShip() ? load_.launchersOrBays : 0;
  loadout.ordnance = load_.ordnance;
  loadout.fuel = load_.fuel;
  loadout.cargo = load_.cargo;
  return loadout;
}
