#pragma once
// How far and how hard a fitted ship goes: its range at each warp on the fuel it carries
// and on a full tank, and what its weapons fire. Plain functions over plain values (a
// TReachInput); ReachOf gathers those of a fit from the loaded catalogues.
//
// A turn at warp w flies w x w light years and burns X(w) * (M / 10) / 10000 kt of fuel
// (whole-number divisions), X(w) the engine's fuel figure and M the mass that flies. The
// ship flies turn after turn while the fuel left covers the whole burn; fuel and mass
// both fall by each burn.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "catalogues/UEngSpec.h"

class TShipFit;

// Beams mounted or torpedo launchers, with the kill and the explosive power of one beam or
// one torpedo.
struct TWeaponMount {
  std::int64_t count = 0;
  std::int64_t kill = 0;
  std::int64_t damage = 0;
};

// What the range and weapon figures need of a fit.
struct TReachInput {
  std::int64_t mass = 0;  // the fit's total mass as the sheet shows it, fuel included
  std::int64_t fuel = 0;  // kt loaded
  std::int64_t tank = 0;  // kt the hull's tank holds
  TFuelFactors factors{};
  std::optional<TWeaponMount> beams;      // on a hull with beam mounts
  std::optional<TWeaponMount> launchers;  // on a torpedo ship
  std::int64_t torpedoes = 0;             // carried
  std::optional<std::int64_t> bays;       // a carrier's
  std::int64_t fighters = 0;              // carried
};

// Turns flown one after another at full speed. unlimited: the burn fell to 0 with fuel
// aboard, and the ship flies on without end (turns and lightYears then count nothing).
struct TRange {
  bool unlimited = false;
  std::int64_t turns = 0;
  std::int64_t lightYears = 0;
  friend bool operator==(const TRange&, const TRange&) = default;
};

// Light years of one turn at warp (1 to 9).
std::int64_t LightYearsPerTurn(int warp);
// Fuel burnt in one full-speed turn by a ship of mass kt, factor its engine's figure for the
// warp. A negative figure or mass burns nothing.
std::int64_t FuelPerTurn(std::int64_t factor, std::int64_t mass);
// The figure against an engine's nominal use, which reads 100: factor / (warp x warp),
// rounded to the nearest (halves up).
std::int64_t RelativeUse(std::int64_t factor, int warp);
// How far fuel kt carries a ship of mass kt (fuel included) at warp. No fuel: 0 turns.
TRange RangeOnFuel(std::int64_t factor, int warp, std::int64_t fuel, std::int64_t mass);

// One warp's row of the range table.
struct TWarpRow {
  int warp = 0;
  std::int64_t lightYearsPerTurn = 0;
  std::int64_t relativeUse = 0;
  std::int64_t fuelPerTurn = 0;  // at the mass with the fuel loaded
  TRange loaded;                 // on the fuel loaded
  TRange fullTank;               // the loaded fuel replaced by a full tank
};
std::array<TWarpRow, kWarps> RangeTable(const TReachInput& input);
// The range at a warp on a full tank.
TRange FullTankRange(const TReachInput& input, int warp);

// The economic warp's limit: the highest warp whose relative use is at most this.
inline constexpr std::int64_t kEconomicUse = 120;
// The highest warp whose relative use is at most kEconomicUse, or none.
std::optional<int> EconomicWarp(const TFuelFactors& factors);

// One row of the weapons table: beams, torpedoes or fighters.
enum class TWeaponKind { Beams, Torpedoes, Fighters };
struct TWeaponRow {
  TWeaponKind kind = TWeaponKind::Beams;
  std::int64_t count = 0;                // beams, launchers or bays
  std::optional<std::int64_t> kill;      // of one volley or salvo
  std::optional<std::int64_t> damage;    // of one volley or salvo
  std::optional<std::int64_t> ordnance;  // torpedoes or fighters carried
  std::optional<std::int64_t> salvos;    // whole salvos the torpedoes make
  friend bool operator==(const TWeaponRow&, const TWeaponRow&) = default;
};
// The rows of the weapons the hull has, in the order beams, torpedoes, fighters.
std::vector<TWeaponRow> WeaponRows(const TReachInput& input);

// The figures of a fit on the loaded catalogues. Only while a data set is loaded.
TReachInput ReachOf(const TShipFit& fit);
