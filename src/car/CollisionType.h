#pragma once
// The kind of a solid object that cars can run into, stored per object in content as a number. The
// player's car decides what a contact means by it; traffic cars and the police car read it too.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

enum class ECollisionType : int {
  None = 0,
  Breakable = 1,
  Solid = 2,
  Moveable = 3,
  Jump = 4,
  Bump = 5,
  RoadCar = 6,
  BorderChecker = 7,
  Destructible = 8,
  PoliceCar = 9,
  Player = 10,
  Train = 11,
  BumpStrong = 12,
  RoadRobot = 13,
  RoadCone = 14,
  TireStack = 15,
  Coffin = 16,
};

class CollisionType : public engine::Component {
 public:
  ECollisionType collisionType = ECollisionType::None;
};

// The kind of the object a collider sits on: its own CollisionType, else the nearest parent's;
// None when nobody says (such an object is simply not one of the kinds above).
inline ECollisionType CollisionKindOf(const engine::GameObject* object) {
  if (!object) return ECollisionType::None;
  const CollisionType* kind = object->GetComponentInParent<CollisionType>();
  return kind ? kind->collisionType : ECollisionType::None;
}
