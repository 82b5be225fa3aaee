#pragma once
// The ten locations as the roadside sees them: the colours of their buildings and countryside,
// the style of their scenery, and the names of their towns (made up for the game).
#include <array>
#include <string_view>
#include <vector>

#include "engine/render/types.h"

namespace content::roadside {

// What a location's countryside is made of.
enum class Scenery { Desert, Snow, Forest, Japan, Vietnam, France, Mars, Poland, Mexico, Ukraine };

struct Palette {
  engine::Color ground, groundDark;      // verges and fields
  engine::Color wallA, wallB, wallC;     // house walls
  engine::Color roof, roofB;
  engine::Color trim, window, door;
  engine::Color accent, accentB;         // signs, awnings, the location's bright touch
  engine::Color foliage, foliageDark, trunk;
  engine::Color rock, wood, metal;
  engine::Color signBoard, signText;
};

struct Location {
  std::string_view id;  // "desert" ... "ukraine", in track order
  Scenery scenery;
  Palette palette;
  std::vector<std::string_view> townNames;  // the first towns of a run, by level
  std::vector<std::string_view> firstWords, secondWords;  // later towns: one of each, run together
};

inline constexpr int kLocationCount = 10;
const std::array<Location, kLocationCount>& Locations();
// The location of an id, or null.
const Location* FindLocation(std::string_view id);

}  // namespace content::roadside
