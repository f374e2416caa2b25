#pragma once
// TShipFit: one fitted ship: a race's hull (its entry in the hull catalogue), the engine,
// beam and torpedo records fitted to it, and what it carries: beams and launchers mounted,
// torpedoes or fighters, fuel and cargo. Every rule of a valid fit is written here once;
// the sheets show a fit and hand it the player's edits, and copy, paste, designs and the
// library build theirs through it. The figures of the hull and the parts are read from
// the loaded catalogues when the fit is made or its parts change. Plain C++.

#include <cstdint>
#include <optional>

#include "loadout/ULoadout.h"

// The engine, beam and torpedo records fitted, by their place in their files (-1: none).
struct TFitParts {
  int engine = -1;
  int beam = -1;
  int torpedo = -1;
  friend bool operator==(const TFitParts&, const TFitParts&) = default;
};

// What a fit carries.
struct TFitLoad {
  std::int64_t beams = 0;            // beams mounted
  std::int64_t launchersOrBays = 0;  // torpedo launchers mounted; on a carrier, its bays
  std::int64_t ordnance = 0;         // torpedoes or fighters carried
  std::int64_t fuel = 0;             // kt
  std::int64_t cargo = 0;            // kt
  friend bool operator==(const TFitLoad&, const TFitLoad&) = default;
};

// The tech level each part of a fit needs, as the files give it; none where the fit uses
// none of that part (no engine chosen, no beams or no launchers mounted).
struct TFitTech {
  std::int64_t hull = 0;
  std::optional<std::int64_t> engine;
  std::optional<std::int64_t> beam;
  std::optional<std::int64_t> torpedo;
};

// Counts a text may state of what the hull fixes: its engines, and a carrier's bays.
struct TFixedCounts {
  std::optional<std::int64_t> engines;
  std::optional<std::int64_t> bays;
};

// A figure the hull does not admit: the first beyond its limit (or, for a count the hull
// fixes, other than it), and the limit.
enum class TFitField { Beams, Launchers, Ordnance, Fuel, Cargo, Hold, Engines, Bays };
struct TFitExcess {
  TFitField field;
  std::int64_t value;  // for Hold: cargo and ordnance together
  std::int64_t limit;
};

// A fit's figures by name, as every view of it presents them (the library's row, the
// comparison's column, the copy's lines): a row the hull does not show holds nothing.
struct TFitFigures {
  std::int64_t engines = 0;               // the engines the hull takes
  std::optional<std::int64_t> beams;      // beams mounted, on a hull with beam mounts
  std::optional<std::int64_t> launchers;  // torpedo launchers mounted, on a torpedo ship
  std::optional<std::int64_t> bays;       // a carrier's bays
  std::optional<std::int64_t> torpedoes;  // carried, while launchers are mounted
  std::optional<std::int64_t> fighters;   // a carrier's
  std::int64_t fuel = 0;                  // kt
  std::int64_t cargo = 0;                 // kt
  std::int64_t crew = 0;                  // the hull's
  std::int64_t tank = 0;                  // kt of fuel the hull holds
  std::int64_t hold = 0;                  // kt of cargo and ordnance together
  TFitTech tech;                          // the level each part fitted needs
  TLoadoutTotals totals;                  // each part's cost, the whole and the ordnance's cost
  std::optional<TMinefield> minefield;    // the torpedoes' minefield, while launchers are mounted
};

class TShipFit {
 public:
  // No hull: every figure 0.
  TShipFit() = default;
  // The hull fresh from the yard: every beam mount and launcher filled, nothing carried.
  // hullEntry -1 is a race without hulls. Only while a data set is loaded.
  TShipFit(int race, int hullEntry, const TFitParts& parts);

  int Race() const { return race_; }
  int HullEntry() const { return hullEntry_; }
  const TFitParts& Parts() const { return parts_; }
  const TFitLoad& Load() const { return load_; }
  const THullFigures& Hull() const { return figures_.hull; }

  // The rows the hull shows.
  bool HasBeams() const { return figures_.hull.beamMounts > 0; }
  bool IsCarrier() const { return ::IsCarrier(figures_.hull); }
  // Launchers that are fitted and counted: the hull has some and is no carrier.
  bool IsTorpedoShip() const { return CountsLaunchers(figures_.hull); }
  // The ordnance box: a carrier's fighters, or the torpedoes of launchers mounted.
  bool ShowsOrdnance() const { return ShowsOrdnance(load_); }
  // The minefield: torpedoes of launchers mounted.
  bool ShowsMinefield() const { return IsTorpedoShip() && load_.launchersOrBays > 0; }

  // Limits of what the fit carries.
  std::int64_t MaxBeams() const;
  std::int64_t MaxLaunchers() const;  // a carrier's bays are fixed
  std::int64_t Tank() const;
  std::int64_t Hold() const;  // cargo and ordnance together

  // Edits. Each keeps the fit within the hull: a count goes no higher than the mounts,
  // fuel than the tank; cargo and ordnance share the hold, and the one changed keeps its
  // value while the other gives way. No launchers mounted carry no torpedoes.
  void SetBeams(std::int64_t beams);
  void SetLaunchers(std::int64_t launchers);
  void SetOrdnance(std::int64_t ordnance);
  void SetFuel(std::int64_t fuel);
  void SetCargo(std::int64_t cargo);
  // Another load, brought within the hull as the edits above would, cargo before ordnance.
  void SetLoad(const TFitLoad& load);
  // Other parts; the load stays. Only while a data set is loaded.
  void SetParts(const TFitParts& parts);

  TFitTech TechNeeds() const;

  // Why the hull does not admit the load, or the counts stated of it, or nothing when it
  // admits them.
  std::optional<TFitExcess> Check(const TFitLoad& load, const TFixedCounts& stated = {}) const;

  // The figures the sums use, the sums and the minefield of the torpedoes carried.
  TLoadout Loadout() const;
  TLoadoutTotals Totals() const { return ComputeTotals(Loadout()); }
  TMinefield Mines() const { return Minefield(load_.ordnance, figures_.torpedo, race_); }
  TFitFigures Figures() const;

  friend bool operator==(const TShipFit& a, const TShipFit& b) {
    return a.race_ == b.race_ && a.hullEntry_ == b.hullEntry_ && a.parts_ == b.parts_ &&
           a.load_ == b.load_;
  }

 private:
  bool ShowsOrdnance(const TFitLoad& load) const {
    return IsCarrier() || (IsTorpedoShip() && load.launchersOrBays > 0);
  }
  std::int64_t MaxOrdnance(const TFitLoad& load) const;

  int race_ = 0;
  int hullEntry_ = -1;
  TFitParts parts_;
  TFitLoad load_;
  TLoadout figures_;  // the hull's and the parts' figures; its counts unused
};
