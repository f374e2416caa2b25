// The fitted ship alone, without a window: what each kind of hull admits, how cargo and
// ordnance share the hold, the figures worked out by hand, and the text of every hull of
// every race of the sample data set read back into the same fit.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitText.h"
#include "designs/USharedParts.h"
#include "designs/UShipFit.h"
#include "sheet/USheetDesign.h"
#include "shell/UDataSet.h"

namespace {

// The small data set's component n: engine cost 10n, tri n, dur n+1, mol n+2; beam cost n,
// tri n+1, dur n+2, mol n+3, mass n+4; torpedo cost n, launcher cost 2n, tri n+1, dur n+2,
// mol n+3, mass n+4; each of tech level n. The parts below are engine 1, beam 1, torpedo 2.
const TFitParts kParts{0, 0, 1};

class ShipFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteHullKinds(dir);
    ASSERT_TRUE(LoadDataSet(dir.Path()));
  }
  void TearDown() override { ReleaseDataSet(); }
  static TShipFit Fresh(THullKind kind) { return TShipFit(0, HullNumber(kind) - 1, kParts); }

  TTempDir dir;
};

TEST_F(ShipFitTest, AFreshHullHasEveryMountFilledAndCarriesNothing) {
  const struct {
    THullKind kind;
    TFitLoad load;
    bool ordnance, minefield;
  } cases[] = {
      {THullKind::BeamShip, {4, 0, 0, 0, 0}, false, false},
      {THullKind::TorpedoShip, {2, 3, 0, 0, 0}, true, true},
      {THullKind::Carrier, {0, 6, 0, 0, 0}, true, false},
      {THullKind::CarrierWithLaunchers, {0, 5, 0, 0, 0}, true, false},
      {THullKind::Unarmed, {0, 0, 0, 0, 0}, false, false},
  };
  for (const auto& c : cases) {
    const THullKindRow& row = kHullKinds[HullNumber(c.kind) - 1];
    SCOPED_TRACE(row.what);
    const TShipFit fit = Fresh(c.kind);
    EXPECT_EQ(fit.Load(), c.load);
    EXPECT_EQ(fit.HasBeams(), row.beams);
    EXPECT_EQ(fit.IsTorpedoShip(), row.launchers);
    EXPECT_EQ(fit.IsCarrier(), row.bays);
    EXPECT_EQ(fit.ShowsOrdnance(), c.ordnance);
    EXPECT_EQ(fit.ShowsMinefield(), c.minefield);
  }
}

// The figures every view shows: a row the hull lacks holds nothing, and torpedoes and their
// minefield only while launchers are mounted.
TEST_F(ShipFitTest, ItsFiguresHoldTheRowsItsHullShows) {
  using O = std::optional<std::int64_t>;
  const struct {
    THullKind kind;
    std::int64_t launchers;
    O beams, launchersShown, bays, torpedoes, fighters;
  } cases[] = {
      {THullKind::BeamShip, 0, 4, {}, {}, {}, {}},
      {THullKind::TorpedoShip, 3, 2, 3, {}, 1, {}},
      {THullKind::TorpedoShip, 0, 2, 0, {}, {}, {}},
      {THullKind::Carrier, 6, {}, {}, 6, {}, 1},
      {THullKind::CarrierWithLaunchers, 5, {}, {}, 5, {}, 1},
      {THullKind::Unarmed, 0, {}, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kHullKinds[HullNumber(c.kind) - 1].what);
    TShipFit fit = Fresh(c.kind);
    fit.SetLaunchers(c.launchers);
    fit.SetOrdnance(1);
    fit.SetFuel(7);
    const TFitFigures figures = fit.Figures();
    EXPECT_EQ(figures.engines, fit.Hull().engines);
    EXPECT_EQ(figures.beams, c.beams);
    EXPECT_EQ(figures.launchers, c.launchersShown);
    EXPECT_EQ(figures.bays, c.bays);
    EXPECT_EQ(figures.torpedoes, c.torpedoes);
    EXPECT_EQ(figures.fighters, c.fighters);
    EXPECT_EQ(figures.minefield.has_value(), c.torpedoes.has_value());
    EXPECT_EQ(figures.fuel, 7);
    EXPECT_EQ(figures.totals.total.mc, fit.Totals().total.mc);
  }
}

// The tech a fit needs: its hull's and its engines' always, its beams' and its torpedoes'
// only where some are mounted; a carrier's bays need no torpedo tech.
TEST_F(ShipFitTest, ItNeedsTheTechOfThePartsItMounts) {
  using O = std::optional<std::int64_t>;
  const struct {
    THullKind kind;
    std::function<void(TShipFit&)> edit;
    O beam, torpedo;
  } cases[] = {
      {THullKind::BeamShip, [](TShipFit&) {}, 1, std::nullopt},
      {THullKind::BeamShip, [](TShipFit& fit) { fit.SetBeams(0); }, std::nullopt, std::nullopt},
      {THullKind::TorpedoShip, [](TShipFit&) {}, 1, 2},
      {THullKind::TorpedoShip, [](TShipFit& fit) { fit.SetLaunchers(0); }, 1, std::nullopt},
      {THullKind::Carrier, [](TShipFit&) {}, std::nullopt, std::nullopt},
      {THullKind::CarrierWithLaunchers, [](TShipFit&) {}, std::nullopt, std::nullopt},
      {THullKind::Unarmed, [](TShipFit&) {}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kHullKinds[HullNumber(c.kind) - 1].what);
    TShipFit fit = Fresh(c.kind);
    c.edit(fit);
    const TFitTech needs = fit.TechNeeds();
    EXPECT_EQ(needs.hull, fit.Hull().techLevel);
    EXPECT_EQ(needs.engine, O(1));
    EXPECT_EQ(needs.beam, c.beam);
    EXPECT_EQ(needs.torpedo, c.torpedo);
  }
  TShipFit bare = Fresh(THullKind::TorpedoShip);
  bare.SetParts({});
  EXPECT_EQ(bare.TechNeeds().engine, std::nullopt);
}

// Each edit keeps the fit within the hull; of cargo and ordnance the one changed keeps its
// value and the other gives way.
TEST_F(ShipFitTest, EditsStayWithinTheHull) {
  struct TEdit {
    TFitField field;
    std::int64_t value;
  };
  using F = TFitField;
  const struct {
    THullKind kind;
    std::vector<TEdit> edits;
    TFitLoad load;  // beams, launchers, ordnance, fuel, cargo
  } cases[] = {
      // 4 mounts, tank 200, hold 60, no ordnance.
      {THullKind::BeamShip, {{F::Beams, 9}, {F::Fuel, 500}, {F::Cargo, 70}}, {4, 0, 0, 200, 60}},
      {THullKind::BeamShip, {{F::Beams, -1}, {F::Ordnance, 5}, {F::Fuel, -3}}, {0, 0, 0, 0, 0}},
      // 2 mounts, 3 launchers, hold 100.
      {THullKind::TorpedoShip, {{F::Cargo, 80}, {F::Ordnance, 30}}, {2, 3, 30, 0, 70}},
      {THullKind::TorpedoShip,
       {{F::Ordnance, 30}, {F::Cargo, 80}, {F::Launchers, 7}},
       {2, 3, 20, 0, 80}},
      {THullKind::TorpedoShip, {{F::Ordnance, 30}, {F::Launchers, 0}}, {2, 0, 0, 0, 0}},
      {THullKind::TorpedoShip, {{F::Launchers, 0}, {F::Ordnance, 30}}, {2, 0, 0, 0, 0}},
      // 6 bays, hold 120: the bays stay.
      {THullKind::Carrier, {{F::Launchers, 2}, {F::Ordnance, 150}}, {0, 6, 120, 0, 0}},
      {THullKind::Carrier, {{F::Ordnance, 110}, {F::Cargo, 20}}, {0, 6, 100, 0, 20}},
      // 5 bays and 2 launchers, hold 50: a carrier.
      {THullKind::CarrierWithLaunchers, {{F::Launchers, 1}, {F::Ordnance, 60}}, {0, 5, 50, 0, 0}},
      // No weapons, tank 80, hold 200.
      {THullKind::Unarmed,
       {{F::Beams, 2}, {F::Launchers, 2}, {F::Ordnance, 3}, {F::Cargo, 250}},
       {0, 0, 0, 0, 200}},
  };
  const std::function<void(TShipFit&, std::int64_t)> edit[] = {
      &TShipFit::SetBeams, &TShipFit::SetLaunchers, &TShipFit::SetOrdnance, &TShipFit::SetFuel,
      &TShipFit::SetCargo};
  for (const auto& c : cases) {
    SCOPED_TRACE(kHullKinds[HullNumber(c.kind) - 1].what);
    TShipFit fit = Fresh(c.kind);
    for (const TEdit& step : c.edits) edit[static_cast<int>(step.field)](fit, step.value);
    EXPECT_EQ(fit.Load(), c.load);
    EXPECT_FALSE(fit.Check(fit.Load()));
  }
}

TEST_F(ShipFitTest, CheckNamesTheFirstFigureBeyondTheHull) {
  using F = TFitField;
  const struct {
    THullKind kind;
    TFitLoad load;
    std::optional<TFitField> field;
    std::int64_t value, limit;
  } cases[] = {
      {THullKind::BeamShip, {4, 0, 0, 200, 60}, std::nullopt, 0, 0},
      {THullKind::BeamShip, {5, 0, 0, 0, 0}, F::Beams, 5, 4},
      {THullKind::BeamShip, {0, 1, 0, 0, 0}, F::Launchers, 1, 0},
      {THullKind::BeamShip, {0, 0, 0, 201, 0}, F::Fuel, 201, 200},
      {THullKind::BeamShip, {0, 0, 0, 0, -1}, F::Cargo, -1, 60},
      {THullKind::TorpedoShip, {2, 4, 0, 0, 0}, F::Launchers, 4, 3},
      {THullKind::TorpedoShip, {2, 0, 5, 0, 0}, F::Ordnance, 5, 0},  // no launchers mounted
      {THullKind::TorpedoShip, {2, 3, 60, 0, 50}, F::Hold, 110, 100},
      {THullKind::Carrier, {0, 99, 10, 0, 0}, std::nullopt, 0, 0},  // the bays are the hull's
      {THullKind::Carrier, {0, 6, 121, 0, 0}, F::Ordnance, 121, 120},
      {THullKind::Unarmed, {0, 0, 1, 0, 0}, F::Ordnance, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kHullKinds[HullNumber(c.kind) - 1].what);
    const std::optional<TFitExcess> excess = Fresh(c.kind).Check(c.load);
    ASSERT_EQ(excess.has_value(), c.field.has_value());
    if (!excess) continue;
    EXPECT_EQ(excess->field, *c.field);
    EXPECT_EQ(excess->value, c.value);
    EXPECT_EQ(excess->limit, c.limit);
  }
  // Counts a text states of what the hull fixes are its own, whatever reads the text.
  const TShipFit carrier = Fresh(THullKind::Carrier);
  const std::int64_t engines = carrier.Hull().engines;
  const struct {
    TFixedCounts stated;
    std::optional<TFitField> field;
  } fixed[] = {
      {{engines, 6}, std::nullopt},
      {{engines + 1, 6}, F::Engines},
      {{engines, 5}, F::Bays},
      {{std::nullopt, std::nullopt}, std::nullopt},
  };
  for (const auto& c : fixed) {
    const std::optional<TFitExcess> excess = carrier.Check(carrier.Load(), c.stated);
    EXPECT_EQ(excess ? std::optional(excess->field) : std::nullopt, c.field);
  }
  EXPECT_FALSE(Fresh(THullKind::BeamShip).Check({}, {std::nullopt, 99}));  // no bays to state
}

TEST_F(ShipFitTest, FiguresWorkedOutByHand) {
  const struct {
    THullKind kind;
    TFitLoad load;
    std::int64_t mc, tritanium, duranium, molybdenum, mass, ordnanceCost, mines, radius;
  } cases[] = {
      // Hull 80 + 2 engines of 10 + 3 beams of 1; tri 10 + 2x1 + 3x2, dur 20 + 2x2 + 3x3,
      // mol 30 + 2x3 + 3x4; mass 100 + 3 beams of 5 + fuel 50 + cargo 10.
      {THullKind::BeamShip, {3, 0, 0, 50, 10}, 103, 18, 33, 48, 175, 0, 0, 0},
      // Hull 120 + 3 engines of 10 + 2 beams of 1 + 3 launchers of 4; tri 11 + 3x1 + 2x2 +
      // 3x3 + 10, dur 21 + 3x2 + 2x3 + 3x4 + 10, mol 31 + 3x3 + 2x4 + 3x5 + 10; mass 150 +
      // 2x5 + 3x6 + 10; 10 torpedoes of 2 MC; torpedo 2 is type 2: 10 x 2 x 2 = 40 mines.
      {THullKind::TorpedoShip, {2, 3, 10, 0, 0}, 164, 37, 55, 73, 188, 20, 40, 6},
      // Hull 300 + 4 engines of 10; 10 fighters: tri 3, mol 2, mass 1 and 100 MC each.
      {THullKind::Carrier, {0, 6, 10, 0, 20}, 340, 46, 30, 64, 330, 1000, 0, 0},
      // Hull 100 + 1 engine of 10; its launchers are not counted.
      {THullKind::CarrierWithLaunchers, {0, 5, 10, 0, 0}, 110, 32, 3, 24, 20, 1000, 0, 0},
      // Hull 30 + 1 engine of 10; mass 40 + fuel 80 + cargo 150.
      {THullKind::Unarmed, {0, 0, 0, 80, 150}, 40, 6, 8, 10, 270, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kHullKinds[HullNumber(c.kind) - 1].what);
    TShipFit fit = Fresh(c.kind);
    fit.SetLoad(c.load);
    ASSERT_EQ(fit.Load(), c.load);
    const TLoadoutTotals totals = fit.Totals();
    EXPECT_EQ(totals.total, (TResources{c.mc, c.tritanium, c.duranium, c.molybdenum, c.mass}));
    EXPECT_EQ(totals.ordnanceCost, c.ordnanceCost);
    if (fit.ShowsMinefield()) {
      EXPECT_EQ(fit.Mines().mines, c.mines);
      EXPECT_EQ(fit.Mines().radius, c.radius);
    }
  }
}

// The text says what the sheet shows: a carrier's bays row has no torpedo system and no
// minefield line, whatever launchers the hull has besides.
TEST_F(ShipFitTest, TheTextHasTheRowsOfItsKind) {
  for (const THullKindRow& row : kHullKinds) {
    SCOPED_TRACE(row.what);
    TShipFit fit = Fresh(row.kind);
    fit.SetOrdnance(4);
    const QString text = FitText(fit, QStringLiteral("Empire"));
    EXPECT_EQ(text.contains(QStringLiteral("\nCañones: ")), row.beams);
    EXPECT_EQ(text.contains(QStringLiteral("\nLaunchers: ")), row.launchers);
    EXPECT_EQ(text.contains(QStringLiteral("\nMinfield size: ")), row.launchers);
    EXPECT_EQ(text.contains(QStringLiteral("\nTorpedoes: 4, ")), row.launchers);
    EXPECT_EQ(text.contains(QStringLiteral("\nFighters: 4, 400 MC\n")), row.bays);
    EXPECT_EQ(text.contains(QStringLiteral("Torp")), row.launchers) << text.toStdString();
    if (row.bays) {
      const int bays = row.kind == THullKind::Carrier ? 6 : 5;
      EXPECT_TRUE(text.contains(QStringLiteral("\nFighter Bays: %1, 0 MC\n").arg(bays)));
    }
  }
}

// Every hull of every race of the sample data set, with parts and loads that differ from
// hull to hull: its text reads back into the same fit.
TEST(ShipFitSample, EveryHullReadsBackFromItsText) {
  ASSERT_TRUE(LoadDataSet(BRENNIC_SAMPLE_DIR));
  const QStringList empires = EmpireNames();
  int fits = 0;
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    const int race = HullSpecs->Entry(entry).race;
    SCOPED_TRACE(entry);
    TShipFit fit(
        race, entry,
        {entry % EngSpecs->Count(), entry % BeamSpecs->Count(), (entry * 7) % TorpSpecs->Count()});
    fit.SetBeams(fit.MaxBeams() / 2);
    fit.SetLaunchers(fit.MaxLaunchers() - 1);
    fit.SetFuel(fit.Tank() / 3);
    fit.SetCargo(fit.Hold() / 4);
    fit.SetOrdnance(fit.Hold() / 2);
    const QString text = FitText(fit, empires.at(race));
    const TFitReading read = ReadFit(text, empires, race);
    ASSERT_TRUE(read.design) << read.error.Message().toStdString() << '\n' << text.toStdString();
    EXPECT_EQ(*read.design, DesignOfFit(fit)) << text.toStdString();
    const TShipFit back = FitOfDesign(*read.design, ResolveDesign(*read.design));
    EXPECT_EQ(back.Load(), fit.Load());
    EXPECT_EQ(FitText(back, empires.at(race)), text);
    ++fits;
  }
  EXPECT_GT(fits, 100);
  ReleaseDataSet();
}

}  // namespace
