/*
 * Tilts its own object with the slide and rocks two arms on sine waves of the game clock. With no
 * car present the last sway and pace are kept, so the arms go on moving.
 */
#include "road/addons/CraneBounce.h"

#include <cmath>

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

void CraneBounce::Update() {
  if (CarMovement* car = CarMovement::Instance) {
    slide = engine::Clamp(engine::Lerp(slide, 3 * CarMovement::slide, engine::Time::deltaTime()), -30, 30);
    transform().SetLocalRotation(engine::Euler(0, 0, slide));
    // The pace reaches its ceiling of 5 at a car speed of about 16.7; a standing car stops the
    // bounce.
    speed = engine::Clamp(car->currentSpeed * 0.3f, 0, 5);
  }
  const float time = static_cast<float>(engine::Time::time());
  // Adding 1 to the sine keeps the swing on one side of rest, from 0 to -20 degrees here and from
  // 0 to 16 for the second arm.
  if (engine::GameObject* p = cranePart1.Get())
    p->transform().SetLocalRotation(engine::Euler(-10 * (std::sin(time * speed) + 1), 0, 0));
  if (engine::GameObject* p = cranePart2.Get())
    p->transform().SetLocalRotation(engine::Euler(8 * (std::sin(time * speed * 1.2f) + 1), 0, 0));
}
