/*
 * Enabling hides the train and sets both barriers to angle 0; a trigger entry shows the train and
 * starts a sequence that moves it and turns the barriers frame by frame.
 */
#include "road/life/Train.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void Train::OnCloned(const engine::CloneMap& map) {
  map.Remap(train);
  map.Remap(barrier1);
  map.Remap(barrier2);
}

void Train::OnEnable() {
  if (engine::GameObject* t = train.Get()) t->SetActive(false);
  if (engine::GameObject* b = barrier1.Get()) {
    b->SetActive(true);
    b->transform().SetLocalRotation(engine::Euler(0, 0, 0));
  }
  if (engine::GameObject* b = barrier2.Get()) {
    b->SetActive(true);
    b->transform().SetLocalRotation(engine::Euler(0, 180, 0));
  }
}

void Train::OnTriggerEnter(engine::Collider&) {
  if (engine::GameObject* t = train.Get()) t->SetActive(true);
  // Every entry starts another run; the runs already going carry on.
  StartSequence(Cross());
}

engine::Sequence Train::Cross() {
  engine::Vec3 p = kStart;
  float closeTime = 0;
  while (true) {
    const float dt = engine::Time::deltaTime();
    if (engine::GameObject* t = train.Get()) t->transform().SetLocalPosition(p);
    p.x -= speed * dt;
    // closeTime grows by 2 per second, so 0.25 s gives 45 degrees and 0.5 s the full 90.
    const float angle = engine::Lerp(0.0f, 90.0f, closeTime);
    if (engine::GameObject* b = barrier1.Get()) b->transform().SetLocalRotation(engine::Euler(0, 0, angle));
    if (engine::GameObject* b = barrier2.Get()) b->transform().SetLocalRotation(engine::Euler(0, 180, angle));
    closeTime += 2 * dt;
    // At speed 20 the 97.75 units from 27.75 to -70 take about 4.9 s; the train then stays active
    // at its last position.
    if (!(p.x > kEndX)) co_return;
    co_await engine::NextFrame();
  }
}
