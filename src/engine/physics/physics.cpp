/*
 * Forwards each static call to the physics of the current world, which is looked up again on every
 * call. With no world, a call logs a warning with its own name and gives a neutral answer: no hit,
 * false, an empty list or the default gravity. No state is kept here apart from one empty list.
 */
#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {
// Queries outside any world find nothing rather than make one.
PhysicsWorld* Current(const char* what) {
  World* w = World::Current();
  if (!w) {
    Log::Warning("Physics.", what, ": there is no world");
    return nullptr;
  }
  return &PhysicsWorld::Of(*w);
}
// DebugLines returns a reference, so the case without a world needs a list that outlives the call.
const std::vector<DebugLine> kNoLines;
}  // namespace

// The body is looked up when asked, not when the ray hit, so it can differ if the collider has
// changed bodies since. All three accessors follow a raw pointer: do not use a hit after its
// collider is destroyed.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->gameObject()->transform() : nullptr; }

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current("Raycast");
  return p && p->Raycast(origin, direction, maxDistance, &hit, layerMask, triggers);
}

// Runs the same query with a null hit, so only the yes or no comes back.
bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current("Raycast");
  return p && p->Raycast(origin, direction, maxDistance, nullptr, layerMask, triggers);
}

int Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, std::vector<RaycastHit>& hits,
                        uint32_t layerMask, QueryTriggerInteraction triggers) {
  // Cleared before the world lookup, so hits of an earlier call never survive a failed one.
  hits.clear();
  PhysicsWorld* p = Current("RaycastAll");
  return p ? p->RaycastAll(origin, direction, maxDistance, hits, layerMask, triggers) : 0;
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, RaycastHit& hit,
                         uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current("SphereCast");
  return p && p->SphereCast(origin, radius, direction, maxDistance, &hit, layerMask, triggers);
}

void Physics::SetQueriesHitStartInside(bool value) {
  if (PhysicsWorld* p = Current("SetQueriesHitStartInside")) p->SetQueriesHitStartInside(value);
}
bool Physics::queriesHitStartInside() {
  PhysicsWorld* p = Current("queriesHitStartInside");
  return p && p->queriesHitStartInside();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* p = Current("IgnoreLayerCollision")) p->IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* p = Current("GetIgnoreLayerCollision");
  return p && p->GetIgnoreLayerCollision(a, b);
}

Vec3 Physics::gravity() {
  PhysicsWorld* p = Current("gravity");
  // The same value a new physics world starts with.
  return p ? p->gravity() : Vec3(0, -9.81f, 0);
}
void Physics::SetGravity(const Vec3& g) {
  if (PhysicsWorld* p = Current("SetGravity")) p->SetGravity(g);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* p = Current("SyncTransforms")) p->SyncTransforms();
}

void Physics::SetDebugDraw(bool on) {
  if (PhysicsWorld* p = Current("SetDebugDraw")) p->SetDebugDraw(on);
}
bool Physics::debugDraw() {
  PhysicsWorld* p = Current("debugDraw");
  return p && p->debugDraw();
}
const std::vector<DebugLine>& Physics::DebugLines() {
  PhysicsWorld* p = Current("DebugLines");
  return p ? p->DebugLines() : kNoLines;
}

}  // namespace engine
