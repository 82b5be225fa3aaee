/*
 * Spins an object from one finger's sideways motion. Update reads the touch, lets NextSpeed work
 * out the new speed and turns the object by it, scaled by the frame time.
 */
#include "menu/CarRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

void CarRotate::OnEnable() {
  currentSpeed = 0;
  transform().SetRotation(engine::Euler(0, 180, 0));
}

float CarRotate::NextSpeed(float speed, bool touching, bool began, float d, float dt) {
  // At speed 10 and a frame of 0.02 s the blend is 0.06, so the speed falls to 9.4. Lerp's clamp
  // keeps a long frame from pushing it past zero.
  if (!touching) return Lerp(speed, 0, dt * 3);
  if (began) return 0;
  // Against the turn, or faster than it: follow quickly; the same way but slower: ease.
  const bool sameSign = (d >= 0) == (speed >= 0);
  // From speed 10 in a frame of 0.02 s, a drag of 4 eases to 9.64, while a drag of -4 pulls it
  // down to 7.2.
  const float rate = std::fabs(d) <= std::fabs(speed) && sameSign ? 3.0f : 10.0f;
  return Lerp(speed, d, dt * rate);
}

void CarRotate::Update() {
  const float dt = engine::Time::deltaTime();
  if (engine::Input::touchCount() == 1) {
    const engine::Touch& t = engine::Input::GetTouch(0);
    if (t.phase == engine::TouchPhase::Moved || t.phase == engine::TouchPhase::Stationary ||
        t.phase == engine::TouchPhase::Began)
      currentSpeed = NextSpeed(currentSpeed, true, t.phase == engine::TouchPhase::Began, t.deltaPosition.x, dt);
  } else {
    // Two or more fingers count as no touch, so the spin eases out under them too.
    currentSpeed = NextSpeed(currentSpeed, false, false, 0, dt);
  }
  transform().Rotate(engine::Vec3(0, currentSpeed * 20 * dt, 0));
}
