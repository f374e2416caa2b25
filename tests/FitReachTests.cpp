// How far and how hard a fit goes: the range table, the economic warp and the weapons'
// figures, each worked out by hand, and what a fit of each kind of hull hands them.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitReach.h"
#include "designs/UShipFit.h"
#include "shell/UDataSet.h"

namespace {

constexpr TRange kUnlimited{true, 0, 0};

TRange Turns(std::int64_t turns, int warp) {
  return {false, turns, turns * warp * warp};
}

// An engine of nominal use at every warp but warp 1, where it burns nothing at 1000 kt.
constexpr TFuelFactors kNominal{90, 400, 900, 1600, 2500, 3600, 4900, 6400, 8100};

TEST(FitReachTest, TheTableOverWarpsOneSixAndNine) {
  TReachInput input;
  input.mass = 1000;  // 100 kt of fuel in it
  input.fuel = 100;
  input.tank = 300;  // a full tank: 1200 kt
  input.factors = kNominal;
  const auto table = RangeTable(input);
  const struct {
    int warp;
    std::int64_t lightYearsPerTurn, relativeUse, fuelPerTurn;
    TRange loaded, fullTank;
  } cases[] = {
      // 90 x 100 / 10000 = 0: no burn. Full, 90 x 120 / 10000 = 1 until the mass is below
      // 1110 kt, then 0.
      {1, 1, 90, 0, kUnlimited, kUnlimited},
      // Loaded: burns 36 (1000 kt), 34 (964 kt); 30 kt left do not cover 33 (930 kt).
      // Full: 43, 41, 39, 38, 37, 36, 34; 32 kt left do not cover 33 (932 kt).
      {6, 36, 100, 36, Turns(2, 6), Turns(7, 6)},
      // Loaded: 81; 19 kt left do not cover 73 (919 kt). Full: 97, 89, 81; 33 < 75.
      {9, 81, 100, 81, Turns(1, 9), Turns(3, 9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warp);
    const TWarpRow& row = table.at(static_cast<std::size_t>(c.warp - 1));
    EXPECT_EQ(row.warp, c.warp);
    EXPECT_EQ(row.lightYearsPerTurn, c.lightYearsPerTurn);
    EXPECT_EQ(row.relativeUse, c.relativeUse);
    EXPECT_EQ(row.fuelPerTurn, c.fuelPerTurn);
    EXPECT_EQ(row.loaded, c.loaded);
    EXPECT_EQ(row.fullTank, c.fullTank);
    EXPECT_EQ(FullTankRange(input, c.warp), c.fullTank);
  }
}

TEST(FitReachTest, RangeOnTheFuelLoaded) {
  const struct {
    const char* what;
    std::int64_t factor;
    int warp;
    std::int64_t fuel, mass;
    TRange range;
  } cases[] = {
      {"the last turn's burn is more than the fuel left", 3600, 6, 100, 1000, Turns(2, 6)},
      // 10000 x 10 / 10000 = 10, then 9 (90 kt), then 8 (81 kt) takes the last 8 kt; at a
      // mass that stayed 100 kt only two turns would be flown.
      {"the mass falls across the tens", 10000, 9, 27, 100, Turns(3, 9)},
      {"the fuel is one short of the last turn", 10000, 9, 26, 100, Turns(2, 9)},
      {"an engine whose figure is 0", 0, 5, 10, 500, kUnlimited},
      {"an engine whose figure is 0, no fuel", 0, 5, 0, 500, Turns(0, 5)},
      {"no fuel aboard", 3600, 6, 0, 1000, Turns(0, 6)},
      // 1 kt a turn from 105 kt down to 100 kt, then 1000 x 9 / 10000 = 0 with 4 kt left.
      {"the burn falls to 0 in flight", 1000, 1, 10, 105, kUnlimited},
      {"a negative figure, as only a damaged file holds", -500, 3, 10, 500, kUnlimited},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RangeOnFuel(c.factor, c.warp, c.fuel, c.mass), c.range);
  }
}

TEST(FitReachTest, RelativeUseRoundsToTheNearest) {
  const struct {
    std::int64_t factor;
    int warp;
    std::int64_t use;
  } cases[] = {
      {100, 1, 100},  {402, 2, 101},  // 100.5 rounds up
      {904, 3, 100},                  // 100.44
      {9760, 9, 120},                 // 120.49
      {9761, 9, 121},                 // 120.51
      {0, 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(RelativeUse(c.factor, c.warp), c.use);
  }
}

TEST(FitReachTest, TheEconomicWarpIsTheHighestOfAtMost120) {
  const struct {
    const char* what;
    TFuelFactors factors;
    std::optional<int> warp;
  } cases[] = {
      {"nominal", kNominal, 9},
      // Warp 7: 5880 / 49 = 120; warp 8: 7744 / 64 = 121; warp 9: 9800 / 81 = 121.
      {"the limit itself", {100, 400, 900, 1600, 2500, 3600, 5880, 7744, 9800}, 7},
      {"a higher warp within it above a lower one beyond it",
       {100, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 8100},
       9},
      {"none within it", {121, 484, 1089, 1936, 3025, 4356, 5929, 7744, 9801}, std::nullopt},
      {"an engine of figures 0", {}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EconomicWarp(c.factors), c.warp);
  }
}

TEST(FitReachTest, WeaponRowsOfEachKindOfHull) {
  TReachInput beamShip;
  beamShip.beams = TWeaponMount{4, 10, 20};
  TReachInput torpedoShip;
  torpedoShip.beams = TWeaponMount{2, 3, 5};
  torpedoShip.launchers = TWeaponMount{3, 7, 11};
  torpedoShip.torpedoes = 10;
  TReachInput noLaunchers = torpedoShip;
  noLaunchers.launchers->count = 0;
  noLaunchers.torpedoes = 0;
  TReachInput carrier;
  carrier.bays = 6;
  carrier.fighters = 12;
  using K = TWeaponKind;
  const struct {
    const char* what;
    TReachInput input;
    std::vector<TWeaponRow> rows;
  } cases[] = {
      {"beam ship", beamShip, {{K::Beams, 4, 40, 80, {}, {}}}},
      // 10 torpedoes make 3 whole salvos of 3.
      {"torpedo ship",
       torpedoShip,
       {{K::Beams, 2, 6, 10, {}, {}}, {K::Torpedoes, 3, 21, 33, 10, 3}}},
      {"torpedo ship without launchers",
       noLaunchers,
       {{K::Beams, 2, 6, 10, {}, {}}, {K::Torpedoes, 0, 0, 0, 0, 0}}},
      {"carrier", carrier, {{K::Fighters, 6, {}, {}, 12, {}}}},
      {"unarmed", TReachInput{}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WeaponRows(c.input), c.rows);
  }
}

// The small data set's engine 1 has the figures 1 to 9, beam 1 kill 10 and explosive 20,
// torpedo 2 kill 20 and explosive 40.
class FitReachOfAFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteHullKinds(dir);
    ASSERT_TRUE(LoadDataSet(dir.Path()));
  }
  void TearDown() override { ReleaseDataSet(); }

  TTempDir dir;
};

TEST_F(FitReachOfAFitTest, EachKindOfHullHandsOverItsWeaponsAndMass) {
  const TFitParts parts{0, 0, 1};
  const struct {
    THullKind kind;
    std::optional<TWeaponMount> beams, launchers;
    std::optional<std::int64_t> bays;
  } cases[] = {
      {THullKind::BeamShip, TWeaponMount{4, 10, 20}, {}, {}},
      {THullKind::TorpedoShip, TWeaponMount{2, 10, 20}, TWeaponMount{3, 20, 40}, {}},
      {THullKind::Carrier, {}, {}, 6},
      {THullKind::CarrierWithLaunchers, {}, {}, 5},  // its launchers are no torpedo ship's
      {THullKind::Unarmed, {}, {}, {}},
  };
  auto same = [](const std::optional<TWeaponMount>& a, const std::optional<TWeaponMount>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->count == b->count && a->kill == b->kill && a->damage == b->damage));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kHullKinds[HullNumber(c.kind) - 1].what);
    const TReachInput input = ReachOf(TShipFit(0, HullNumber(c.kind) - 1, parts));
    EXPECT_TRUE(same(input.beams, c.beams));
    EXPECT_TRUE(same(input.launchers, c.launchers));
    EXPECT_EQ(input.bays, c.bays);
    EXPECT_EQ(input.factors, (TFuelFactors{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  }
  // The beam ship: hull 100 kt and four beams of 5 kt, then 50 kt of fuel in its 200 kt tank.
  TShipFit fit(0, HullNumber(THullKind::BeamShip) - 1, parts);
  fit.SetFuel(50);
  const TReachInput input = ReachOf(fit);
  EXPECT_EQ(input.mass, 170);
  EXPECT_EQ(input.fuel, 50);
  EXPECT_EQ(input.tank, 200);
}

TEST_F(FitReachOfAFitTest, TorpedoesAndFightersCarriedReachTheRows) {
  TShipFit torpedoShip(0, HullNumber(THullKind::TorpedoShip) - 1, {0, 0, 1});
  torpedoShip.SetOrdnance(7);
  const std::vector<TWeaponRow> rows = WeaponRows(ReachOf(torpedoShip));
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[1], (TWeaponRow{TWeaponKind::Torpedoes, 3, 60, 120, 7, 2}));
  TShipFit carrier(0, HullNumber(THullKind::Carrier) - 1, {0, 0, 1});
  carrier.SetOrdnance(9);
  EXPECT_EQ(WeaponRows(ReachOf(carrier)),
            (std::vector<TWeaponRow>{{TWeaponKind::Fighters, 6, {}, {}, 9, {}}}));
}

}  // namespace
