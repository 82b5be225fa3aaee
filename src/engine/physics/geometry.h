#pragma once
// Exact ray and point tests against the primitive shapes, in the shape's own frame (centred at the
// origin, unrotated). Bullet's convex ray casts converge iteratively and leave small errors in
// points and normals; a car reading a contact side from them is better served by exact answers.
#include "engine/core/math.h"

namespace engine::physics_geometry {

struct RayResult {
  float t = 0;  // distance along the unit direction
  Vec3 normal{0};
};

// `dir` is unit length. A ray starting inside reports t = 0 through `inside` and no surface hit.
bool RayBox(const Vec3& origin, const Vec3& dir, const Vec3& halfExtents, float maxT, RayResult& out,
            bool& inside);
bool RaySphere(const Vec3& origin, const Vec3& dir, float radius, float maxT, RayResult& out, bool& inside);
// Capsule around the segment from -halfHeight to +halfHeight on `axis` (0 x, 1 y, 2 z).
bool RayCapsule(const Vec3& origin, const Vec3& dir, float radius, float halfHeight, int axis, float maxT,
                RayResult& out, bool& inside);

// Distance from a point to the solid shape (0 inside).
float PointBoxDistance(const Vec3& p, const Vec3& halfExtents);
float PointSegmentDistance(const Vec3& p, float halfHeight, int axis);

bool Finite(const Vec3& v);
bool Finite(const Quat& q);

}  // namespace engine::physics_geometry
