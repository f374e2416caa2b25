#pragma once
// The loadout arithmetic of a ship sheet: component rows, minefield, minerals, mass and
// cost. Plain functions over plain values; the sheet gathers the inputs from its boxes
// and the catalogues and only writes the results into labels.

#include <algorithm>
#include <cstdint>

#include "UResources.h"

// Tech levels run from 1 to 10; a level in a file beyond them is shown within them.
inline constexpr int kLeastTech = 1;
inline constexpr int kMostTech = 10;
inline std::int64_t TechLevelWithin(std::int64_t level, std::int64_t least = kLeastTech) {
  return std::clamp<std::int64_t>(level, least, kMostTech);
}

// The figures of a hull that the sums and the limits of its loadout use, and the rest of
// what a fit shows of it.
struct THullFigures {
  TResources part;  // cost, minerals and mass of the bare hull
  std::int64_t techLevel = 0;
  std::int64_t crew = 0;
  std::int64_t engines = 0;
  std::int64_t beamMounts = 0;
  std::int64_t launchers = 0;
  std::int64_t fighterBays = 0;
  std::int64_t tank = 0;  // fuel tank, kt
  std::int64_t hold = 0;  // cargo hold, kt
};

// A hull with fighter bays is a carrier, whatever launchers it has besides: its count box
// shows the bays, and launchers and torpedoes are neither shown nor counted.
inline bool IsCarrier(const THullFigures& hull) {
  return hull.fighterBays > 0;
}
// Whether the hull's launchers are fitted and counted: it has some and is no carrier.
inline bool CountsLaunchers(const THullFigures& hull) {
  return hull.launchers > 0 && !IsCarrier(hull);
}

// The current torpedo system.
struct TTorpedoFigures {
  TResources launcher;           // one launcher: launcher cost, minerals, mass
  std::int64_t torpedoCost = 0;  // one torpedo
  std::int64_t techLevel = 0;
};

struct TLoadout {
  THullFigures hull;
  TResources engine;  // one engine; engines have no mass
  TResources beam;    // one beam
  TTorpedoFigures torpedo;
  std::int64_t beams = 0;      // beams fitted (EBeams)
  std::int64_t launchers = 0;  // launchers fitted (ETorps; none on a carrier)
  std::int64_t ordnance = 0;   // torpedoes or fighters carried (SpinFighTorps)
  std::int64_t fuel = 0;
  std::int64_t cargo = 0;
  int race = 0;
};

struct TLoadoutTotals {
  std::int64_t engineCost = 0;    // EM
  std::int64_t beamCost = 0;      // BM
  std::int64_t launcherCost = 0;  // TM; 0 on a carrier
  std::int64_t ordnanceCost = 0;  // LMCX: torpedoes or fighters carried, not in the total
  TResources total;               // TotalMC, TotalTri, TotalDur, TotalMol, TotalMasa
  std::int64_t fuelCargo = 0;     // fuel + cargo + ordnance
};

struct TMinefield {
  std::int64_t mines = 0;
  std::int64_t radius = 0;  // light years
};

// The robots' race number: their torpedoes lay four times the mines.
inline constexpr int kRobotRace = 8;

// Mine units laid by count torpedoes of type number torpedoType; robots (kRobotRace) lay
// four times as many.
std::int64_t CalculaMinas(std::int64_t count, std::int64_t torpedoType, int race);

// The type number of a torpedo system: levels 4 to 9 count one higher; level 3 counts
// as 4 when its launcher costs 6.
std::int64_t TorpedoType(std::int64_t techLevel, std::int64_t launcherCost);

// Mines and radius (whole square root, at most 150; 0 below one mine).
TMinefield Minefield(std::int64_t torpedoes, const TTorpedoFigures& torpedo, int race);

// Every figure of the sheet's cost column and totals.
TLoadoutTotals ComputeTotals(const TLoadout& loadout);

// One torpedo: 1 kt of mass and of each mineral, its own price.
TResources TorpedoUnit(std::int64_t torpedoCost);
// One fighter: 100 MC, 3 kt tritanium, 2 kt molybdenum, 1 kt mass.
inline constexpr TResources kFighterUnit{100, 3, 0, 2, 1};
