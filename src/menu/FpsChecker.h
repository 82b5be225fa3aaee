#pragma once
// Trades frame rate for steadiness: a game that stays below 45 frames per second for more than
// 10 s in a row is switched to one frame every second display refresh, for the rest of the run of
// the application. It only ever raises a vertical sync count of 0.
#include "engine/core/component.h"

class FpsChecker : public engine::Component {
 public:
  static constexpr float kLowRate = 45;
  static constexpr float kLowSeconds = 10;

  int frameCount = 0;
  float dt = 0;
  float fpsCount = 0;
  float updateRate = 8;  // measurements per second
  bool lowFrameRate = false;
  float lowFrameRateTime = 0;

  void Start() override;
  void Update() override;
};
