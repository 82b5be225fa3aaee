/*
 * Keeps a body's settings and passes changes on to the physics world it belongs to, if any. The
 * setters for mass, flags and velocities store the value before they notify world_, and while that
 * is null the value just stays in the field. Velocity and pose reads ask the physics world when
 * there is one, else they use the cached velocity or the transform. OnEnable hands the body over;
 * OnDisable and the destructor take it out.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace geo = physics_geometry;

// world_ and slot_ keep their defaults, since a copied world_ would make the copy's destructor
// remove a body that was never added.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), mass_(other.mass_), useGravity_(other.useGravity_), isKinematic_(other.isKinematic_) {}

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(this);
}

void Rigidbody::SetMass(float mass) {
  // Written as !(mass > 0) so that NaN, which fails every comparison, is refused too; isfinite
  // then stops infinity.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody on '", gameObject() ? gameObject()->name() : "?", "': mass ", mass,
                 " must be above zero; kept ", mass_);
    return;
  }
  mass_ = mass;
  if (world_) world_->BodyChanged(this);
}

void Rigidbody::SetUseGravity(bool value) {
  if (useGravity_ == value) return;
  useGravity_ = value;
  if (world_) world_->BodyChanged(this);
}

void Rigidbody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  if (world_) world_->BodyChanged(this);
}

Vec3 Rigidbody::velocity() const { return world_ ? world_->BodyVelocity(this) : velocity_; }
Vec3 Rigidbody::angularVelocity() const { return world_ ? world_->BodyAngularVelocity(this) : angularVelocity_; }

void Rigidbody::SetVelocity(const Vec3& v) {
  if (!geo::Finite(v)) {
    Log::Warning("Rigidbody on '", gameObject() ? gameObject()->name() : "?", "': velocity is not finite; ignored");
    return;
  }
  if (isKinematic_) return;  // a kinematic body goes where it is moved
  velocity_ = v;
  // Velocities are notified as a pair, so the other half is first read back from the physics
  // world; the cached one may be older than the last step.
  angularVelocity_ = angularVelocity();
  if (world_) world_->BodyVelocityChanged(this);
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (!geo::Finite(w)) {
    Log::Warning("Rigidbody on '", gameObject() ? gameObject()->name() : "?",
                 "': angular velocity is not finite; ignored");
    return;
  }
  if (isKinematic_) return;
  velocity_ = velocity();
  angularVelocity_ = w;
  if (world_) world_->BodyVelocityChanged(this);
}

Vec3 Rigidbody::position() const { return world_ ? world_->BodyPosition(this) : transform().position(); }
Quat Rigidbody::rotation() const { return world_ ? world_->BodyRotation(this) : transform().rotation(); }

void Rigidbody::SetPosition(const Vec3& p) {
  if (!geo::Finite(p)) {
    Log::Warning("Rigidbody on '", gameObject()->name(), "': position is not finite; ignored");
    return;
  }
  transform().SetPosition(p);
}

void Rigidbody::SetRotation(const Quat& q) {
  // A quaternion of almost no length has no direction to normalise, and the division would give
  // useless values.
  if (!geo::Finite(q) || glm::length(q) < 1e-6f) {
    Log::Warning("Rigidbody on '", gameObject()->name(), "': rotation is not usable; ignored");
    return;
  }
  transform().SetRotation(glm::normalize(q));
}

void Rigidbody::MovePosition(const Vec3& p) {
  if (!geo::Finite(p)) {
    Log::Warning("Rigidbody on '", gameObject()->name(), "': MovePosition to a point that is not finite; ignored");
    return;
  }
  // Only records the target; the transform is untouched here. The flag is needed because a zero
  // vector is itself a valid target.
  movePosition_ = p;
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quat& q) {
  if (!geo::Finite(q) || glm::length(q) < 1e-6f) {
    Log::Warning("Rigidbody on '", gameObject()->name(), "': MoveRotation to a rotation that is not usable; ignored");
    return;
  }
  moveRotation_ = glm::normalize(q);
  hasMoveRotation_ = true;
}

void Rigidbody::OnEnable() {
  if (World* w = World::Current()) PhysicsWorld::Of(*w).AddBody(this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(this);
}

}  // namespace engine
