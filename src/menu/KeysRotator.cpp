/*
 * Applies the tilt's rotation to this object every frame, then passes the tilt and a speed to the
 * keychain list.
 */
#include "menu/KeysRotator.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "menu/AchList.h"

void KeysRotator::Calibrate() { tilt.Calibrate(engine::Time::time(), engine::Input::acceleration()); }

void KeysRotator::OnEnable() { Calibrate(); }

void KeysRotator::Update() {
  const double now = engine::Time::time();
  transform().SetLocalRotation(
      tilt.Step(now, engine::Time::deltaTime(), engine::Input::acceleration(), transform().localRotation()));
  // Uses the distance from the previous frame's acceleration, so a change of 0.5 gives 1.5 and a
  // steady reading gives 0. oldAcceleration may be replaced only after this.
  const float speed = 3 * glm::distance(tilt.currentAcceleration, oldAcceleration);
  if (AchList* list = achievementsList.Get()) list->WobbleAll(tilt.v, tilt.u, speed);
  oldAcceleration = tilt.currentAcceleration;
}

void KeysRotator::OnCloned(const engine::CloneMap& map) { map.Remap(achievementsList); }
