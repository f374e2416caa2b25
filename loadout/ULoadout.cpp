/*
 * Computes a ship loadout's figures from plain values: the minefield its torpedoes lay, and its
 * cost column and totals. Minefield turns tech level and launcher cost into a type number with
 * TorpedoType, counts mines with CalculaMinas, then takes a capped whole square root as the
 * radius. ComputeTotals adds the hull, engines, beams and launchers, then the torpedoes or
 * fighters carried, whose megacredits are moved into a figure of their own; fuel and cargo add
 * only mass.
 */
#include "ULoadout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t kMaxRadius = 150;

// The whole square root of n >= 0.
std::int64_t IntegerSqrt(std::int64_t n) {
  // The double root can be off by one for large n; the two loops correct it until root*root <= n <
  // (root+1)*(root+1).
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

}  // namespace

std::int64_t CalculaMinas(std::int64_t count, std::int64_t torpedoType, int race) {
  const std::int64_t mines = count * torpedoType * torpedoType;
  return race == kRobotRace ? mines * 4 : mines;
}

std::int64_t TorpedoType(std::int64_t techLevel, std::int64_t launcherCost) {
  // Examples: tech 3 with a launcher costing 6 gives 4, otherwise 3; tech 7 gives 8; tech 1, 2, 10
  // or any level outside 1..10 passes through unchanged.
  if (techLevel == 3) return launcherCost == 6 ? 4 : 3;
  if (techLevel >= 4 && techLevel <= 9) return techLevel + 1;
  return techLevel;
}

TMinefield Minefield(std::int64_t torpedoes, const TTorpedoFigures& torpedo, int race) {
  TMinefield field;
  field.mines = CalculaMinas(torpedoes, TorpedoType(torpedo.techLevel, torpedo.launcher.mc), race);
  // Example: 30 torpedoes of type 4 give 480 mines and radius 21, or 1920 mines and radius 43 for
  // robots. The test below one mine also keeps zero and negative counts away from IntegerSqrt.
  field.radius = field.mines < 1 ? 0 : std::min(IntegerSqrt(field.mines), kMaxRadius);
  return field;
}

TResources TorpedoUnit(std::int64_t torpedoCost) {
  return {torpedoCost, 1, 1, 1, 1};
}

TLoadoutTotals ComputeTotals(const TLoadout& loadout) {
  const THullFigures& hull = loadout.hull;
  const bool hasBeams = hull.beamMounts > 0;
  const bool hasLaunchers = CountsLaunchers(hull);
  const bool hasBays = IsCarrier(hull);

  TLoadoutTotals totals;
  totals.engineCost = hull.engines * loadout.engine.mc;
  totals.beamCost = loadout.beam.mc * loadout.beams;
  totals.launcherCost = hasLaunchers ? loadout.torpedo.launcher.mc * loadout.launchers : 0;

  // Engines are counted from the hull's engine number, while beams and launchers use the counts
  // fitted in the loadout.
  TResources ship = hull.part + loadout.engine * hull.engines;
  if (hasBeams) ship += loadout.beam * loadout.beams;
  if (hasLaunchers) ship += loadout.torpedo.launcher * loadout.launchers;

  TResources ordnance;
  // CountsLaunchers is false on a carrier, so at most one of these two branches adds ordnance.
  if (hasLaunchers) ordnance += TorpedoUnit(loadout.torpedo.torpedoCost) * loadout.ordnance;
  if (hasBays) ordnance += kFighterUnit * loadout.ordnance;
  totals.ordnanceCost = ordnance.mc;
  ordnance.mc = 0;  // the ordnance is paid apart, never in the ship's total

  totals.total = ship + ordnance;
  totals.total.mass += loadout.fuel + loadout.cargo;
  // Ordnance counts here by number but adds no mass above, since its mass already came in through
  // the unit figures.
  totals.fuelCargo = loadout.fuel + loadout.cargo + loadout.ordnance;
  return totals;
}
