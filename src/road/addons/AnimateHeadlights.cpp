/*
 * Gives all the lights the same local z angle, taken straight from the current slide without
 * smoothing.
 */
#include "road/addons/AnimateHeadlights.h"

#include "car/CarMovement.h"
#include "engine/core/game_object.h"

void AnimateHeadlights::Update() {
  slide = CarMovement::slide;
  // A slide of 10 turns them 25 degrees.
  rotation.z = engine::Clamp(slide, -25, 25) * 2.5f;
  for (auto& l : lights)
    if (engine::GameObject* o = l.Get()) o->transform().SetLocalEulerAngles(rotation);
}
