#pragma once
// The ten locations' palettes: how their car paint is graded, the colours of their scenery, the
// three fog presets of a run (one per difficulty stage) with the headlights and light beams of
// each, and the dust the cars throw.
#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/types.h"

namespace content::enviro {

struct FogPreset {
  engine::Color color;
  float start, end;
  bool headlights;
  const char* beam;  // the headlights' light texture
};

struct Location {
  std::string_view id;
  // Paint grading: a tint, a saturation factor and a brightness factor on the base paint colours.
  engine::Vec3 paintTint;
  float paintSaturation;
  float paintBrightness;
  bool dirtyPaint;  // the car material blends in a dirt texture as the car gets dirty
  engine::Color mud;  // what sticks to the cars
  std::array<engine::Color, 3> dust;  // asphalt dust, light dirt, dirt-road dust
  std::array<FogPreset, 3> fog;
  engine::Color groundA, groundB;  // ground noise between these
  engine::Color asphalt, roadLine, dirtRoad;
  engine::Color wallA, wallB, roof, powerup;
  bool lightOn;
};

inline constexpr int kLocationCount = 10;
const std::array<Location, kLocationCount>& Locations();
// The location of a map id, or null.
const Location* FindLocation(std::string_view id);

}  // namespace content::enviro
