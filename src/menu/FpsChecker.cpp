/*
 * Measures the frame rate over short windows and answers a lasting low reading with a vertical
 * sync count of 2.
 */
#include "menu/FpsChecker.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"

void FpsChecker::Start() { lowFrameRateTime = static_cast<float>(engine::Time::time()); }

void FpsChecker::Update() {
  const float now = static_cast<float>(engine::Time::time());
  frameCount += 1;
  dt += engine::Time::deltaTime();
  if (dt > 1 / updateRate) {
    fpsCount = static_cast<float>(frameCount) / dt;
    frameCount = 0;
    dt -= 1 / updateRate;
  }
  if (fpsCount < kLowRate && lowFrameRate) {
    if (now - lowFrameRateTime > kLowSeconds && engine::Screen::vSyncCount() == 0) engine::Screen::SetVSyncCount(2);
  } else {
    // The first low reading starts the clock, and a reading of 45 or more restarts it.
    lowFrameRate = fpsCount < kLowRate;
    lowFrameRateTime = now;
  }
}
