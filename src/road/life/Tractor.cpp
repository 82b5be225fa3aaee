#include "road/life/Tractor.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void Tractor::Awake() { startPosition = transform().localPosition(); }

void Tractor::OnCloned(const engine::CloneMap& map) {
  map.Remap(tractor);
  map.Remap(trailer);
  for (auto& w : wheelsSmall) map.Remap(w);
  for (auto& w : wheelsBig) map.Remap(w);
}

void Tractor::OnEnable() {
  if (engine::GameObject* t = tractor.Get()) t->SetActive(true);
  if (engine::GameObject* t = trailer.Get()) t->SetActive(true);
  // Back at the start first: the run below ends at once for a tractor still standing where its
  // last run ended, so a reused set piece would never move again.
  transform().SetLocalPosition(startPosition);
  StartSequence(kMoveSequence, Move());
}

engine::Sequence Tractor::Move() {
  engine::Vec3 p = startPosition;
  while (transform().localPosition().x > kEndX) {
    const float dt = engine::Time::deltaTime();
    transform().SetLocalPosition(p);
    p.x -= speed * dt;
    for (auto& w : wheelsSmall)
      if (engine::GameObject* o = w.Get()) o->transform().Rotate(engine::kUp, speed * 130 * dt, engine::Space::Self);
    for (auto& w : wheelsBig)
      if (engine::GameObject* o = w.Get()) o->transform().Rotate(engine::kUp, speed * 70 * dt, engine::Space::Self);
    co_await engine::NextFrame();
  }
}
