#pragma once
// What a contact handler is told: the other side of the pair, where the two touch, and how fast
// they met. Valid only during the handler call; copy what you keep.
#include <span>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vec3 point{0};   // world position, midway between the two surfaces
  Vec3 normal{0};  // unit, pointing from the other collider towards this one
  float separation = 0;  // negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, or null for a static collider
  GameObject* gameObject = nullptr;  // the other body's object, else the other collider's object
  Transform* transform = nullptr;    // that object's transform
  Collider* thisCollider = nullptr;  // our collider of the pair
  // Empty on exit, and when the pair ends because one side was switched off or destroyed.
  std::span<const ContactPoint> contacts;
  // This side's velocity minus the other's as they met, before the solver pushed them apart
  // (bodies only; a static collider counts as still).
  Vec3 relativeVelocity{0};
  float otherMass = 0;  // the other body's mass; 0 when it has none

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine
