/*
 * Each frame takes the yaw from a sine of the clock, between -20 and 20 degrees, and adds roll at
 * 120 degrees a second.
 */
#include "road/life/FishRotator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void FishRotator::Update() {
  currentPosition = transform().localEulerAngles();
  currentPosition.y = std::sin(static_cast<float>(engine::Time::time()) * 4) * 20;
  currentPosition.z += engine::Time::deltaTime() * 120;
  transform().SetLocalEulerAngles(currentPosition);
}
