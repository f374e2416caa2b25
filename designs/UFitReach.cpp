/*
 * Computes a fitted ship's range at each warp, on the fuel it carries and on a full tank, along
 * with its economic warp and its weapon rows, all from a plain TReachInput. ReachOf fills that
 * input from a fit and the loaded catalogues. RangeTable then calls RelativeUse, FuelPerTurn,
 * RangeOnFuel and FullTankRange for warps 1 to kWarps. RangeOnFuel shrinks fuel and mass together
 * as it runs, so each burn depends on the one before.
 */
#include "UFitReach.h"

#include <algorithm>

#include "UShipFit.h"
#include "catalogues/UCatalogues.h"

namespace {

// A fuel figure or a mass below 0, which only a damaged file gives, burns nothing.
std::int64_t AtLeastZero(std::int64_t value) {
  return std::max<std::int64_t>(value, 0);
}

// Warp 1 reads element 0, so warp must lie between 1 and the table's size.
std::int64_t Factor(const TFuelFactors& factors, int warp) {
  return factors.at(static_cast<std::size_t>(warp - 1));
}

// One part's power; none where no record is fitted.
std::int64_t PowerOf(const TComponentSpecs& specs, int index, int code) {
  // An index of -1 or past the catalogue's end, as when no part of that kind is fitted, gives
  // power 0.
  return index < 0 || index >= specs.Count() ? 0 : specs.FieldAt(index, code);
}

}  // namespace

std::int64_t LightYearsPerTurn(int warp) {
  return static_cast<std::int64_t>(warp) * warp;
}

std::int64_t FuelPerTurn(std::int64_t factor, std::int64_t mass) {
  // The mass is cut to tenths before multiplying. With factor 10000 and mass 95, the burn is 10000
  // * 9 / 10000 = 9.
  return AtLeastZero(factor) * (AtLeastZero(mass) / 10) / 10000;
}

std::int64_t RelativeUse(std::int64_t factor, int warp) {
  const std::int64_t square = LightYearsPerTurn(warp);
  // Adding half the square rounds to the nearest. With factor 104 at warp 3, (104 + 4) / 9 = 12.
  return (AtLeastZero(factor) + square / 2) / square;
}

TRange RangeOnFuel(std::int64_t factor, int warp, std::int64_t fuel, std::int64_t mass) {
  TRange range;
  factor = AtLeastZero(factor);
  // The turns of one burn are flown at once: the burn stays the same while the mass is at
  // least the least mass that burns as much, so a loop runs once per burn, not per turn.
  while (fuel > 0) {
    const std::int64_t burn = FuelPerTurn(factor, mass);
    if (burn == 0) {
      range.unlimited = true;
      range.turns = 0;
      break;
    }
    // This is the smallest mass whose tenth still gives this burn, the ceiling of burn * 10000 /
    // factor in tenths. With burn 9 and factor 10000 it is 90, so masses 90 to 99 all burn 9.
    const std::int64_t leastMass = 10 * ((burn * 10000 + factor - 1) / factor);
    // The count of turns is capped twice: by the turns until the mass drops below leastMass and
    // the burn changes, and by the whole burns the fuel covers.
    const std::int64_t turns = std::min((mass - leastMass) / burn + 1, fuel / burn);
    if (turns == 0) break;  // the fuel left does not cover the burn
    fuel -= turns * burn;
    mass -= turns * burn;
    range.turns += turns;
  }
  range.lightYears = range.turns * LightYearsPerTurn(warp);
  return range;
}

TRange FullTankRange(const TReachInput& input, int warp) {
  const std::int64_t tank = AtLeastZero(input.tank);
  // The loaded fuel is taken out of the mass and the tank put in. Mass 200 with 30 loaded and a
  // 100 tank flies at 270.
  return RangeOnFuel(Factor(input.factors, warp), warp, tank, input.mass - input.fuel + tank);
}

std::array<TWarpRow, kWarps> RangeTable(const TReachInput& input) {
  std::array<TWarpRow, kWarps> rows;
  for (int warp = 1; warp <= kWarps; ++warp) {
    const std::int64_t factor = Factor(input.factors, warp);
    TWarpRow& row = rows.at(static_cast<std::size_t>(warp - 1));
    row.warp = warp;
    row.lightYearsPerTurn = LightYearsPerTurn(warp);
    row.relativeUse = RelativeUse(factor, warp);
    row.fuelPerTurn = FuelPerTurn(factor, input.mass);
    row.loaded = RangeOnFuel(factor, warp, input.fuel, input.mass);
    row.fullTank = FullTankRange(input, warp);
  }
  return rows;
}

std::optional<int> EconomicWarp(const TFuelFactors& factors) {
  for (int warp = kWarps; warp >= 1; --warp) {
    // The search counts down, so the first warp that passes is the highest.
    if (RelativeUse(Factor(factors, warp), warp) <= kEconomicUse) return warp;
  }
  return std::nullopt;
}

std::vector<TWeaponRow> WeaponRows(const TReachInput& input) {
  std::vector<TWeaponRow> rows;
  if (input.beams) {
    const TWeaponMount& beams = *input.beams;
    rows.push_back({TWeaponKind::Beams, beams.count, beams.count * beams.kill,
                    beams.count * beams.damage, std::nullopt, std::nullopt});
  }
  if (input.launchers) {
    const TWeaponMount& launchers = *input.launchers;
    // Salvos are whole divisions. No launchers gives 0 salvos rather than a division by zero.
    rows.push_back({TWeaponKind::Torpedoes, launchers.count, launchers.count * launchers.kill,
                    launchers.count * launchers.damage, input.torpedoes,
                    launchers.count > 0 ? input.torpedoes / launchers.count : 0});
  }
  if (input.bays) {
    // Fighter rows carry no kill or damage figures, only bays and fighters.
    rows.push_back({TWeaponKind::Fighters, *input.bays, std::nullopt, std::nullopt, input.fighters,
                    std::nullopt});
  }
  return rows;
}

TReachInput ReachOf(const TShipFit& fit) {
  TReachInput input;
  const TFitLoad& load = fit.Load();
  const TFitParts& parts = fit.Parts();
  // This total includes the loaded fuel, which is the mass RangeOnFuel expects.
  input.mass = fit.Totals().total.mass;
  input.fuel = load.fuel;
  input.tank = fit.Tank();
  input.factors = EngSpecs->FuelFactorsAt(parts.engine);
  if (fit.HasBeams()) {
    input.beams = TWeaponMount{load.beams, PowerOf(*BeamSpecs, parts.beam, kKillPower),
                               PowerOf(*BeamSpecs, parts.beam, kExplosivePower)};
  }
  if (fit.IsTorpedoShip()) {
    input.launchers =
        TWeaponMount{load.launchersOrBays, PowerOf(*TorpSpecs, parts.torpedo, kKillPower),
                     PowerOf(*TorpSpecs, parts.torpedo, kExplosivePower)};
    input.torpedoes = load.ordnance;
  }
  if (fit.IsCarrier()) {
    input.bays = load.launchersOrBays;
    input.fighters = load.ordnance;
  }
  return input;
}
