#include "car/CarObject.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace {
engine::Transform* MapPoint(const engine::CloneMap& map, engine::Transform* t) {
  if (!t) return nullptr;
  engine::GameObject* copy = map.Map(t->gameObject());
  return copy ? &copy->transform() : t;
}
}  // namespace

void CarObject::OnCloned(const engine::CloneMap& map) {
  frontCollision = MapPoint(map, frontCollision);
  backCollision = MapPoint(map, backCollision);
  carFollower = MapPoint(map, carFollower);
  carFollowerClose = MapPoint(map, carFollowerClose);
}

void CarObject::SetBodyAnimation(float value) {
  // Eases towards the requested lean so a one-step flick does not snap the body.
  float t = engine::Clamp01(2 * engine::Time::fixedDeltaTime());
  bodyAnimValue = engine::Lerp(bodyAnimValue, value, t);
}
