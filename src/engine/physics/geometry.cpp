/*
 * Answers ray and distance questions about boxes, spheres and capsules centred on the origin of
 * their own frame. The three ray tests share one contract: a start inside or on the surface sets
 * `inside` and returns false, and `out` is written only when the result is true. The capsule test
 * reuses the sphere test for its two ends.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_geometry {

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Each axis limits t to the span between two faces; the ray is in the box where all spans overlap.
// From (-3,0,0) along +x with half extents 1, x gives 2 to 4, so t = 2 and the normal is (-1,0,0).
bool RayBox(const Vec3& origin, const Vec3& dir, const Vec3& h, float maxT, RayResult& out, bool& inside) {
  inside = std::fabs(origin.x) <= h.x && std::fabs(origin.y) <= h.y && std::fabs(origin.z) <= h.z;
  if (inside) return false;
  float tEnter = -INFINITY, tExit = INFINITY;
  int enterAxis = -1;
  float enterSign = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < 1e-12f) {
      if (origin[i] < -h[i] || origin[i] > h[i]) return false;  // parallel to and outside this slab
      continue;
    }
    float inv = 1.0f / dir[i];
    float t0 = (-h[i] - origin[i]) * inv;
    float t1 = (h[i] - origin[i]) * inv;
    float sign = -1;  // entering through the face on the negative side
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1;
    }
    // On a tie, as at an exact edge, the lower axis keeps the normal.
    if (t0 > tEnter) {
      tEnter = t0;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t1);
  }
  // From outside, a hit enters at tEnter >= 0 before it leaves.
  if (enterAxis < 0 || tEnter > tExit || tEnter < 0 || tEnter > maxT) return false;
  out.t = tEnter;
  out.normal = Vec3(0);
  out.normal[enterAxis] = enterSign;
  return true;
}

// Solves t*t + 2bt + c = 0, which holds only for a unit `dir`. From (0,0,-5) along +z with radius
// 1: c = 24, b = -5, disc = 1, so t = 4.
bool RaySphere(const Vec3& origin, const Vec3& dir, float radius, float maxT, RayResult& out, bool& inside) {
  float c = glm::dot(origin, origin) - radius * radius;
  inside = c <= 0;
  if (inside) return false;
  float b = glm::dot(origin, dir);
  if (b > 0) return false;  // outside and pointing away
  float disc = b * b - c;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  // Only rounding can bring t below zero here.
  if (t < 0) t = 0;
  if (t > maxT) return false;
  out.t = t;
  out.normal = glm::normalize(origin + dir * t);
  return true;
}

float PointSegmentDistance(const Vec3& p, float halfHeight, int axis) {
  Vec3 q(0);
  q[axis] = std::clamp(p[axis], -halfHeight, halfHeight);
  return glm::length(p - q);
}

bool RayCapsule(const Vec3& origin, const Vec3& dir, float radius, float halfHeight, int axis, float maxT,
                RayResult& out, bool& inside) {
  inside = PointSegmentDistance(origin, halfHeight, axis) <= radius;
  if (inside) return false;
  bool found = false;
  float best = maxT;
  Vec3 bestNormal{0};
  // The side: an infinite cylinder, kept where the hit lies between the caps.
  int u = (axis + 1) % 3, v = (axis + 2) % 3;
  float a = dir[u] * dir[u] + dir[v] * dir[v];
  // A ray running along the axis can only meet the caps, and dividing by `a` would blow up.
  if (a > 1e-12f) {
    float b = origin[u] * dir[u] + origin[v] * dir[v];
    float c = origin[u] * origin[u] + origin[v] * origin[v] - radius * radius;
    float disc = b * b - a * c;
    if (disc >= 0) {
      float t = (-b - std::sqrt(disc)) / a;
      if (t >= 0 && t <= best) {
        Vec3 p = origin + dir * t;
        if (std::fabs(p[axis]) <= halfHeight) {
          found = true;
          best = t;
          bestNormal = p;
          bestNormal[axis] = 0;
          bestNormal = glm::normalize(bestNormal);
        }
      }
    }
  }
  // The caps: two spheres.
  for (float end : {-halfHeight, halfHeight}) {
    Vec3 centre(0);
    centre[axis] = end;
    RayResult r;
    bool in = false;
    // Passing `best` as the limit drops caps behind a nearer hit; on a tie the side keeps its
    // normal.
    if (RaySphere(origin - centre, dir, radius, best, r, in) && (!found || r.t < best)) {
      found = true;
      best = r.t;
      bestNormal = r.normal;
    }
  }
  if (!found) return false;
  out.t = best;
  out.normal = bestNormal;
  return true;
}

float PointBoxDistance(const Vec3& p, const Vec3& h) {
  Vec3 d = glm::max(glm::abs(p) - h, Vec3(0));
  return glm::length(d);
}

}  // namespace engine::physics_geometry
