#pragma once
// The numbering of record fields that every catalogue query takes.

enum TFieldCode : int {
  kTritanium = 1,
  kDuranium = 2,
  kMolybdenum = 3,
  kFuel = 4,
  kCrew = 5,
  kEngines = 6,
  kMass = 7,
  kTechLevel = 8,
  kCargo = 9,
  kFighterBays = 10,
  kTorpLaunchers = 11,
  kBeamMounts = 12,
  kCost = 13,
  kKillPower = 14,
  kExplosivePower = 15,
  kLauncherCost = 16,
  kHullNumber = 17,
};
inline constexpr int kLastFieldCode = kHullNumber;
