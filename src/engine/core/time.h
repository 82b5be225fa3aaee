#pragma once
// The clocks of the current world, read like globals by game code.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Game clock: scaled by the time scale; it stops while the scale is 0.
  static double time();
  // Frame delta in game seconds; inside a physics step, the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static float fixedDeltaTime();
  static double fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static uint64_t frameCount();
  static bool inFixedTimeStep();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
