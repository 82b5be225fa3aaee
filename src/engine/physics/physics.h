#pragma once
// Scene queries and global settings of the current world's physics. Everything here reads the
// state of the last sync (the start of the last physics step, or Physics::SyncTransforms).
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};  // unit, facing back along the ray
  float distance = 0;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  // The collider's object and transform (not its body's).
  GameObject* gameObject() const;
  Transform* transform() const;
};

// A line segment of the collider debug view, in world space.
struct DebugLine {
  Vec3 from{0};
  Vec3 to{0};
  Vec4 color{1};
};

class Physics {
 public:
  // Closest hit along `direction` (need not be unit) within `maxDistance`, on the layers of
  // `layerMask`. A zero or non-finite direction logs and hits nothing.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfiniteDistance,
                      uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Every hit, nearest first, one per collider; `hits` is cleared first (its capacity is kept).
  static int RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                        std::vector<RaycastHit>& hits, uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // A sphere of `radius` swept from `origin`; the hit point is where it first touches.
  static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                         RaycastHit& hit, uint32_t layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  // Queries never report a collider they start inside (a car's own body when it looks ahead from
  // within it), unless this is switched on; then such a hit is at distance 0.
  static void SetQueriesHitStartInside(bool value);
  static bool queriesHitStartInside();

  // Layers 0-31; every pair collides until told otherwise.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static Vec3 gravity();
  static void SetGravity(const Vec3& g);

  // Moves every collider to its transform now, instead of at the next step.
  static void SyncTransforms();

  // Wireframes of every collider in the world, for the render layer; off by default.
  static void SetDebugDraw(bool on);
  static bool debugDraw();
  // Rebuilt when asked after anything changed; empty while the debug view is off.
  static const std::vector<DebugLine>& DebugLines();
};

}  // namespace engine
