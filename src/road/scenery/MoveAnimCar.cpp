/*
 * The car drives along its own forward axis each frame and steers only by turning towards the
 * waypoint at currentPoint, which trigger contacts advance.
 */
#include "road/scenery/MoveAnimCar.h"

#include "engine/core/time.h"

void MoveAnimCar::OnCloned(const engine::CloneMap& map) {
  for (auto& p : points) map.Remap(p);
}

void MoveAnimCar::Update() {
  const float dt = engine::Time::deltaTime();
  transform().Translate(engine::kForward * (speed * dt), engine::Space::Self);
  // With no waypoint to aim at the car keeps driving straight on.
  if (currentPoint < 0 || currentPoint >= static_cast<int>(points.size())) return;
  const engine::GameObject* target = points[static_cast<size_t>(currentPoint)].Get();
  if (!target) return;
  directionOfMovement = target->transform().position() - transform().position();
  // At rot 2 and a frame of 0.02 seconds the blend covers 0.04 of the remaining turn, so turning
  // eases off as the car lines up.
  transform().SetRotation(
      engine::Slerp(transform().rotation(), engine::LookRotation(directionOfMovement, engine::kUp), rot * dt));
}

void MoveAnimCar::OnTriggerEnter(engine::Collider&) {
  // The index stops at the last waypoint. The size is cast before the subtraction, so an empty
  // list gives -1 and not a huge unsigned number.
  if (currentPoint < static_cast<int>(points.size()) - 1) currentPoint += 1;
}
