/*
 * Derives a target angle from the slide each frame and moves the roof's y rotation part of the way
 * there.
 */
#include "road/addons/BrunkoRoof.h"

#include <cmath>

#include "catalogue/Helpers.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "road/addons/VehicleMotion.h"

void BrunkoRoof::Update() {
  const float s = CarMovement::slide;
  // At the default magnitude a slide of 10 feeds 0.5 to the easing; the leading minus turns the
  // roof against the slide.
  newRotY = -(maxRotY * Helpers::BounceEaseOut(std::fabs(s) * magnitude) * vehicle_motion::SignOf(s));
  // At the default smooth of 5, a frame of 0.2 s or longer goes straight to the target.
  currentRotY = engine::Lerp(currentRotY, newRotY, engine::Clamp01(engine::Time::deltaTime() * smooth));
  if (engine::GameObject* roof = roofObject.Get()) roof->transform().SetLocalRotation(engine::Euler(0, currentRotY, 0));
}
