#pragma once
// The challenge table of the twenty player levels, and the rules about free cars that the level
// panels, the progress panel and the info window share.
#include <array>
#include <cstddef>

#include "run/ChallengeData.h"

namespace level_table {

inline constexpr int kLevels = 20;

struct LevelEntry {
  ChallengeType type;
  int target;
  int track;  // 0 any track, else track index + 1
  int car;    // 0 any car, -1 any police car, else a car index
  const char* title;        // the short title of the panels
  const char* description;  // the long description of the description panel
};
using LevelRow = std::array<LevelEntry, 3>;

extern const std::array<LevelRow, kLevels> kLevelsTable;

// The levels that give a free car, and the car each gives (the vans of the garage).
inline constexpr std::array<int, 5> kFreeCarLevels = {3, 6, 10, 15, 20};
inline constexpr std::array<int, 5> kFreeCars = {41, 40, 42, 38, 39};

// The next level that gives a car, seen from level `level` (3, 6, 10, 15 or 20).
constexpr int NextFreeCarLevel(int level) {
  for (int l : kFreeCarLevels)
    if (level < l) return l;
  return kFreeCarLevels.back();
}
// The icon (1..5) of that car.
constexpr int FreeCarIcon(int level) {
  for (int i = 0; i < 4; ++i)
    if (level < kFreeCarLevels[static_cast<std::size_t>(i)]) return i + 1;
  return 5;
}
// 1..5 when `level` is itself a free-car level, else 0.
constexpr int FreeCarAt(int level) {
  for (int i = 0; i < 5; ++i)
    if (level == kFreeCarLevels[static_cast<std::size_t>(i)]) return i + 1;
  return 0;
}

}  // namespace level_table
