/*
 * While moveIt is set, slides along its own right axis; a negative speed goes left.
 */
#include "road/scenery/MirabellMove.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void MirabellMove::Update() {
  if (moveIt) transform().Translate(engine::kRight * (speed * engine::Time::deltaTime()), engine::Space::Self);
}
