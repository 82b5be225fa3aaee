/*
 * Turns the car's slide into a target angle each frame and eases the carried car's local y
 * rotation towards it.
 */
#include "road/addons/AnimateCarier.h"

#include <cmath>

#include "catalogue/Helpers.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "road/addons/VehicleMotion.h"

float AnimateCarier::TargetFor(float slideValue) {
  // The factor 0.04 is 1/25, so the share stays within 0 to 1: a slide of -10 gives 0.4, and its
  // sign is put back on the next line.
  const float share = std::fabs(engine::Clamp(slideValue, -25, 25)) * 0.04f;
  return -3 * Helpers::ElasticEaseInOut(share) * vehicle_motion::SignOf(slideValue);
}

void AnimateCarier::Update() {
  slide = CarMovement::slide;
  targetRot = TargetFor(slide);
  // The clamp makes frames longer than 0.05 s land on the target instead of overshooting it.
  rotation.y = engine::Lerp(rotation.y, targetRot, engine::Clamp01(engine::Time::deltaTime() * 20));
  if (engine::GameObject* c = addCar.Get()) c->transform().SetLocalEulerAngles(rotation);
}
