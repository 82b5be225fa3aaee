/*
 * Awake records the local position that each run of MoveIt returns to before it glides along the
 * object's own forward axis, one step a frame, without an end of its own.
 */
#include "road/scenery/MoveTo.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void MoveTo::Awake() { fromPosition = transform().localPosition(); }

void MoveTo::OnEnable() { StartSequence("MoveIt", MoveIt()); }

engine::Sequence MoveTo::MoveIt() {
  transform().SetLocalPosition(fromPosition);
  while (true) {
    transform().Translate(engine::kForward * (speed * engine::Time::deltaTime()), engine::Space::Self);
    co_await engine::NextFrame();
  }
}
