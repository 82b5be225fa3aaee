/*
 * Moves a root object forward at 3 units per second while two other objects spin, and imitates
 * gravity by lowering upValue each frame; a countdown decides when the next hop is due.
 */
#include "road/life/Tumbleweed.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

void Tumbleweed::OnCloned(const engine::CloneMap& map) {
  map.Remap(tw);
  map.Remap(outside);
  map.Remap(inside);
}

void Tumbleweed::OnEnable() {
  nextJump = engine::Random::U(0.3f, 0.7f);
  upValue = 0;
  if (engine::GameObject* root = tw.Get()) root->transform().SetLocalPosition(engine::Vec3(0));
}

void Tumbleweed::Update() {
  const float dt = engine::Time::deltaTime();
  if (engine::GameObject* in = inside.Get()) in->transform().Rotate(rotInside * dt, engine::Space::Self);
  if (engine::GameObject* out = outside.Get()) out->transform().Rotate(rotOutside * dt, engine::Space::Self);
  if (engine::GameObject* root = tw.Get()) {
    engine::Transform& t = root->transform();
    // Only a falling root is reset, so a hop that has just begun below 0.5 is not cancelled.
    if (t.localPosition().y < 0.5f && upValue < 0) upValue = 0;  // landed
    t.Translate((engine::kUp * upValue + t.forward() * 3.0f) * dt, engine::Space::Self);
  }
  // The landing reset above supplies this exact 0, so an expired countdown waits for the ground.
  if (nextJump < 0 && upValue == 0) {
    nextJump = engine::Random::U(1.0f, 2.0f);
    upValue = engine::Random::U(1.0f, 2.5f);
  }
  // A hop started at 2 stops rising after about 0.5 s.
  upValue -= 4 * dt;
  nextJump -= dt;
}
