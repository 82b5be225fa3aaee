#pragma once
// A body for the colliders on its object and below it. Dynamic bodies are moved by Bullet (mass,
// gravity, velocity); kinematic ones only by MovePosition/MoveRotation (applied during the next
// physics step, the transform follows after it) or by setting the transform (a teleport).
// Velocities set on a kinematic body are ignored; read back they give the motion of the last step.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);  // settings only, velocities start at zero
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);  // above zero and finite, else a log line and no change
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);

  // World units per second; angular in radians per second about world axes.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& w);

  // The body's pose as of the last physics step (or teleport).
  Vec3 position() const;
  Quat rotation() const;
  // Teleports: the transform moves now, the colliders at the next sync.
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  // Target pose for the next physics step; the last call before the step wins.
  void MovePosition(const Vec3& p);
  void MoveRotation(const Quat& q);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  float mass_ = 1;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  // Physics bookkeeping; never copied.
  PhysicsWorld* world_ = nullptr;
  int32_t slot_ = -1;
  Vec3 velocity_{0}, angularVelocity_{0};  // cached after each step for kinematic/no-collider bodies
  Vec3 movePosition_{0};
  Quat moveRotation_{1, 0, 0, 0};
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
};

}  // namespace engine
