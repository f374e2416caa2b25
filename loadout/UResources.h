#pragma once
// TResources: what a part of a ship costs and weighs: megacredits, the three minerals
// and mass. Values are 64-bit so that sums of any values the game's files can hold
// (signed 16-bit, times counts of the same size) are exact.

#include <cstdint>

struct TResources {
  std::int64_t mc = 0;
  std::int64_t tritanium = 0;
  std::int64_t duranium = 0;
  std::int64_t molybdenum = 0;
  std::int64_t mass = 0;

  TResources& operator+=(const TResources& other) {
    mc += other.mc;
    tritanium += other.tritanium;
    duranium += other.duranium;
    molybdenum += other.molybdenum;
    mass += other.mass;
    return *this;
  }
  friend TResources operator+(TResources a, const TResources& b) { return a += b; }
  // count copies of the same part.
  friend TResources operator*(const TResources& part, std::int64_t count) {
    return {part.mc * count, part.tritanium * count, part.duranium * count, part.molybdenum * count,
            part.mass * count};
  }
  friend bool operator==(const TResources&, const TResources&) = default;
};
