/*
 * Answers clock questions from the current world's Clock, or from a default one when there is no
 * world, in which case the setters do nothing. Inside a physics step, time() and deltaTime()
 * switch to the fixed clock.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {
namespace {
const Clock& C() {
  static const Clock none;
  return World::Current() ? World::Current()->clock() : none;
}
}  // namespace

double Time::time() { return C().inFixedStep ? C().fixedTime : C().time; }
float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
double Time::unscaledTime() { return C().unscaledTime; }
double Time::realtimeSinceStartup() { return C().unscaledTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
double Time::fixedTime() { return C().fixedTime; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) {
  // World::Frame reads the scale when it computes its delta, so a change made during a frame shows
  // from the next one.
  if (World::Current()) World::Current()->clock().timeScale = scale < 0 ? 0 : scale;
}
uint64_t Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }
int Time::targetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) {
  if (World::Current()) World::Current()->clock().targetFrameRate = fps;
}

}  // namespace engine
