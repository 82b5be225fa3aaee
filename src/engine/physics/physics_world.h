#pragma once
// The physics back end of one World, on Bullet. It is made on first use (PhysicsWorld::Of) and
// added to the world as a system, so its PhysicsStep runs in every fixed step of the frame:
//   1. sync: new/changed shapes, colliders to their transforms, kinematic targets, layer changes
//   2. Bullet's step (dynamic bodies move; kinematic ones reach their MovePosition targets)
//   3. transforms of moved bodies written back
//   4. contact dispatch: exits, then enters and stays, in a fixed pair order. Each event goes to
//      every component of the collider's object and of its body's object that overrides the
//      handler, enabled or not (a switched-off script still hears what its object touched).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

// How a collider takes part, for the pair table.
enum class BodyKind : uint8_t { Static, Kinematic, Dynamic };
enum class PairReport : uint8_t { None, Collision, Trigger };
// The one place that decides which pairs report, and as what.
PairReport ReportFor(BodyKind a, bool triggerA, BodyKind b, bool triggerB);

class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics of `world`, made and added to it on first use.
  static PhysicsWorld& Of(World& world);
  // The physics of World::Current().
  static PhysicsWorld& Get();

  void PhysicsStep(float dt) override;
  void SyncTransforms();

  Vec3 gravity() const;
  void SetGravity(const Vec3& g);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  bool LayersCollide(int layerA, int layerB) const;
  void SetQueriesHitStartInside(bool value) { queriesHitStartInside_ = value; }
  bool queriesHitStartInside() const { return queriesHitStartInside_; }

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
               uint32_t layerMask, QueryTriggerInteraction triggers);
  int RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, std::vector<RaycastHit>& hits,
                 uint32_t layerMask, QueryTriggerInteraction triggers);
  bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, RaycastHit* hit,
                  uint32_t layerMask, QueryTriggerInteraction triggers);

  void SetDebugDraw(bool on);
  bool debugDraw() const { return debugDraw_; }
  const std::vector<DebugLine>& DebugLines();

  // For tests and the benchmark.
  int colliderCount() const;
  int touchingPairCount() const;
  uint64_t stepCount() const { return steps_; }

  // Plumbing called by the components.
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void RemoveColliderQuietly(Collider* c);  // from a destructor: no handlers run
  void ColliderChanged(Collider* c);  // shape settings or trigger flag
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);
  void BodyChanged(Rigidbody* b);  // kind, mass or gravity
  void BodyVelocityChanged(Rigidbody* b);
  void BodyTeleported(Rigidbody* b);
  Vec3 BodyVelocity(const Rigidbody* b) const;
  Vec3 BodyAngularVelocity(const Rigidbody* b) const;
  Vec3 BodyPosition(const Rigidbody* b) const;
  Quat BodyRotation(const Rigidbody* b) const;
  Bounds ColliderBounds(const Collider* c) const;
  Rigidbody* AttachedBody(const Collider* c) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  bool queriesHitStartInside_ = false;
  bool debugDraw_ = false;
  uint64_t steps_ = 0;
};

}  // namespace engine
