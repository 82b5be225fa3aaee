/*
 * Spins four wings and tilts their parents according to the slide. Wings 0 and 1 answer a positive
 * slide, 2 and 3 a negative one with the opposite spin. Spin is added to the wing frame by frame
 * while tilt is set outright on the parent, so neither overwrites the other.
 */
#include "road/addons/AnimateWings.h"

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

void AnimateWings::OnCloned(const engine::CloneMap& map) {
  for (auto& w : wings) map.Remap(w);
  for (auto& p : wingsParents) map.Remap(p);
}

void AnimateWings::WingFor(int i, float slideValue, float& tilt, float& spinZ) {
  if (i < 2) {
    // A slide of 10 gives a tilt of 20 and a spin of -1720; from 20 upwards they hold at 40 and
    // -2720.
    tilt = 2 * engine::Clamp(slideValue, 0, 20);
    spinZ = -720 - 50 * tilt;
  } else {
    tilt = 2 * engine::Clamp(-slideValue, 0, 20);
    spinZ = 720 + 50 * tilt;
  }
}

void AnimateWings::Update() {
  slide = CarMovement::slide;
  const float dt = engine::Time::deltaTime();
  // WingFor returns the tilt without a sign, and this restores it: a slide of -10 sets the second
  // pair's parents to -20 degrees.
  const float c = slide > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 4; ++i) {
    float t = 0, spinZ = 0;
    WingFor(i, slide, t, spinZ);
    rotation.y = t;
    speed.z = spinZ;
    if (engine::GameObject* w = wings[static_cast<size_t>(i)].Get())
      w->transform().Rotate(engine::Vec3(speed.x, speed.y, spinZ) * dt, engine::Space::Self);
    if (engine::GameObject* p = wingsParents[static_cast<size_t>(i)].Get())
      p->transform().SetLocalEulerAngles(c * engine::Vec3(rotation.x, t, rotation.z));
  }
}
