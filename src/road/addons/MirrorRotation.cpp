/*
 * Copies the source's local rotation to the target each frame with the y angle negated, so 30
 * degrees becomes -30. Unless both objects exist, nothing changes.
 */
#include "road/addons/MirrorRotation.h"

#include "engine/core/game_object.h"

void MirrorRotation::Update() {
  const engine::GameObject* source = rotationSource.Get();
  engine::GameObject* target = visualTarget.Get();
  if (!source || !target) return;
  const engine::Vec3 e = source->transform().localEulerAngles();
  targetRotation = {e.x, -e.y, e.z};
  target->transform().SetLocalRotation(engine::Euler(targetRotation));
}
