// The loadout arithmetic: cost column, totals, ordnance, minefield.

#include <gtest/gtest.h>

#include <cstdint>

#include "sheet/ULoadout.h"

namespace {

TEST(Loadout, EnginesAndHullMakeTheTotal) {
  TLoadout ship;
  ship.hull.part = {100, 0, 0, 0, 50};
  ship.hull.engines = 10;
  ship.engine = {5, 1, 2, 3, 0};
  const TLoadoutTotals totals = ComputeTotals(ship);
  EXPECT_EQ(totals.engineCost, 50);
  EXPECT_EQ(totals.total, (TResources{150, 10, 20, 30, 50}));  // engines add no mass
}

TEST(Loadout, TermsByKindOfHull) {
  TLoadout base;
  base.hull.part = {100, 10, 20, 30, 200};
  base.hull.engines = 2;
  base.engine = {7, 1, 1, 1, 0};
  base.beam = {3, 1, 2, 3, 4};
  base.torpedo.launcher = {6, 2, 2, 2, 5};
  base.torpedo.torpedoCost = 5;
  base.fuel = 40;
  base.cargo = 15;

  struct {
    const char* name;
    std::int64_t mounts, launchers, bays, beams, fitted, ordnance;
    TResources total;
    std::int64_t ordnanceCost, launcherCost;
  } cases[] = {
      // hull 100 + engines 14 = 114 MC; minerals hull + 2 of each; mass 200 + fuel + cargo.
      {"bare", 0, 0, 0, 0, 0, 0, {114, 12, 22, 32, 255}, 0, 0},
      {"beams", 4, 0, 0, 4, 0, 0, {126, 16, 30, 44, 271}, 0, 0},
      // 10 torpedoes of cost 5: +10 kt of mass and of each mineral, 50 MC apart.
      {"torpedoes", 0, 3, 0, 0, 3, 10, {132, 28, 38, 48, 280}, 50, 18},
      // 10 fighters: +10 kt mass, +30 tritanium, +20 molybdenum, 1000 MC apart.
      {"carrier", 0, 0, 6, 0, 0, 10, {114, 42, 22, 52, 265}, 1000, 0},
      // Launchers and bays both: a carrier, whose count box shows its 6 bays; neither
      // launchers nor torpedoes are counted.
      {"launchers and bays", 0, 2, 6, 0, 6, 10, {114, 42, 22, 52, 265}, 1000, 0},
      // Launchers fitted count only where the hull has launchers.
      {"beams only, launchers typed", 2, 0, 0, 2, 3, 0, {120, 14, 26, 38, 263}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TLoadout ship = base;
    ship.hull.beamMounts = c.mounts;
    ship.hull.launchers = c.launchers;
    ship.hull.fighterBays = c.bays;
    ship.beams = c.beams;
    ship.launchers = c.fitted;
    ship.ordnance = c.ordnance;
    const TLoadoutTotals totals = ComputeTotals(ship);
    EXPECT_EQ(totals.total, c.total);
    EXPECT_EQ(totals.ordnanceCost, c.ordnanceCost);
    EXPECT_EQ(totals.launcherCost, c.launcherCost);
    EXPECT_EQ(totals.fuelCargo, 55 + c.ordnance);
  }
}

TEST(Loadout, HostileValuesDoNotOverflow) {
  TLoadout ship;
  ship.hull.part = {32767, 32767, 32767, 32767, 32767};
  ship.hull.beamMounts = 32767;
  ship.hull.engines = 32767;
  ship.engine = {32767, 0, 0, 0, 0};
  ship.beam = {32767, -32768, 0, 0, 32767};
  ship.beams = 32767;
  const TLoadoutTotals totals = ComputeTotals(ship);
  EXPECT_EQ(totals.beamCost, 1073676289);
  EXPECT_EQ(totals.total.mc, 32767 + 2 * std::int64_t{1073676289});
  EXPECT_EQ(totals.total.tritanium, 32767 - std::int64_t{32768} * 32767);
  EXPECT_EQ(totals.total.mass, 32767 + std::int64_t{32767} * 32767);
}

TEST(Minefield, TypesMinesAndRadius) {
  struct {
    std::int64_t torpedoes, tech, launcherCost;
    int race;
    std::int64_t mines, radius;
  } cases[] = {
      {3, 1, 1, 0, 3, 1},
      {3, 1, 1, 8, 12, 3},
      {200, 10, 1, 0, 20000, 141},
      {300, 10, 1, 0, 30000, 150},
      {1, 3, 6, 0, 16, 4},
      {1, 3, 7, 0, 9, 3},
      {1, 4, 1, 0, 25, 5},
      {1, 9, 1, 0, 100, 10},
      {0, 5, 1, 0, 0, 0},
      {-5, 2, 1, 0, -20, 0},
      {32767, 10, 1, 8, 13106800, 150},
  };
  for (const auto& c : cases) {
    TTorpedoFigures torpedo;
    torpedo.techLevel = c.tech;
    torpedo.launcher.mc = c.launcherCost;
    const TMinefield field = Minefield(c.torpedoes, torpedo, c.race);
    EXPECT_EQ(field.mines, c.mines) << c.torpedoes << " of tech " << c.tech;
    EXPECT_EQ(field.radius, c.radius) << c.torpedoes << " of tech " << c.tech;
  }
  EXPECT_EQ(CalculaMinas(10, 3, 8), 360);
}

}  // namespace
