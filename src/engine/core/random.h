#pragma once
// The one seeded generator every game draw goes through, so a run is repeatable for a seed.
#include <cstdint>
#include <deque>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // Whole number in [a, b); when a > b, in (b, a]; a when a == b.
  static int R(int a, int b);
  // Real number in [a, b], both ends included.
  static float U(float a, float b);
  static float R(float a, float b) { return U(a, b); }
  // U(0, 1).
  static float Value();
  // -1 or 1 with equal chance.
  static int Side();
  static bool Chance(float probability) { return Value() < probability; }
  static Quat UniformRotation();
  static Vec3 InsideUnitSphere();
  static Vec2 InsideUnitCircle();

  // Tests can script the next draws: each scripted unit value u in [0, 1] replaces one draw and is
  // mapped as a real draw would be (R: a + floor(u * (b - a)), U: a + u * (b - a)).
  static void Script(std::initializer_list<double> units);
  static void ClearScript();
  static size_t ScriptedLeft();

 private:
  static double NextUnit(bool inclusive);
};

}  // namespace engine
