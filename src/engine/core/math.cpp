/*
 * Builds, converts and compares rotations and vectors, and supplies scalar helpers for angles,
 * interpolation and rounding. The functions keep no state. Rotation builders normalise their input
 * and fall back to the identity where no direction can be found, and LookRotation, YawOnly and
 * RotateTowards build on one another's neighbours here. Cosines and sines are clamped before acos
 * or asin, since rounding slightly past 1 would give NaN.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Quat AngleAxis(float degrees, const Vec3& axis) {
  Vec3 n = Normalized(axis);
  if (n == Vec3(0)) return IdentityQuat();
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat Euler(float x, float y, float z) {
  // The rightmost factor acts on a vector first, which gives the z, x, y order; EulerAngles
  // depends on this same product.
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

namespace {
float Wrap360(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  // In float, -1e-9 + 360 rounds to exactly 360, so the upper end needs its own check.
  if (r >= 360.0f) r -= 360.0f;
  // Values a hair below zero wrap to 360 - epsilon; snap those tiny errors back to 0.
  if (360.0f - r < 1e-4f) r = 0.0f;
  return r;
}
}  // namespace

Vec3 EulerAngles(const Quat& qIn) {
  Quat q = glm::normalize(qIn);
  // Rotation matrix of q = Ry * Rx * Rz. Its element m[2][1] (row 1, column 2) is -sin(x).
  glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row].
  float sx = -m[2][1];
  sx = Clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Past roughly 89.2 degrees of pitch, cos(x) shrinks both atan2 arguments towards zero and y and
  // z can't be told apart.
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole heading into y.
    z = 0.0f;
    // With x at 90, y at 60 and z at 20, this reads back y as 40 and z as 0, which is the same
    // rotation.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forwardIn, const Vec3& upIn) {
  Vec3 f = Normalized(forwardIn);
  if (f == Vec3(0)) return IdentityQuat();
  Vec3 up = Normalized(upIn);
  if (up == Vec3(0)) up = kUp;
  Vec3 r = glm::cross(up, f);
  // A near-zero cross product can't be normalised. When forward is itself close to vertical, kUp
  // would vanish again, so kForward is used.
  if (SqrMagnitude(r) < 1e-12f) {
    // forward parallel to up: pick any right that is perpendicular.
    r = glm::cross(std::fabs(f.y) < 0.99f ? kUp : kForward, f);
  }
  r = glm::normalize(r);
  // The order matters: forward cross right gives up, which keeps the matrix a pure rotation that
  // quat_cast can convert.
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quat YawOnly(const Quat& q) {
  Vec3 f = q * kForward;
  f.y = 0;
  if (SqrMagnitude(f) < 1e-12f) return IdentityQuat();
  return LookRotation(f, kUp);
}

float Angle(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  d = std::min(d, 1.0f);
  // Rotations within about 0.16 degrees count as equal, and RotateTowards then returns its target
  // outright.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

float Angle(const Vec3& a, const Vec3& b) {
  float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  if (denom < 1e-15f) return 0.0f;
  float c = Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
  float angle = Angle(a, b);
  // Sign gives 1 for a zero dot product, so exactly opposite vectors yield 180, not -180.
  float s = Sign(glm::dot(axis, glm::cross(a, b)));
  return angle * s;
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  Quat bb = b;
  if (glm::dot(a, b) < 0) bb = -b;  // shortest path
  return glm::normalize(glm::slerp(a, bb, t));
}
Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  // This also avoids dividing by zero below.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 a = Normalized(from), b = Normalized(to);
  if (a == Vec3(0) || b == Vec3(0)) return IdentityQuat();
  float d = glm::dot(a, b);
  if (d > 1.0f - 1e-6f) return IdentityQuat();
  // For opposite vectors the formula below would normalise a near-zero quaternion, so a half turn
  // about a perpendicular axis is used. Crossing with kRight fails when a lies along x, hence the
  // second try with kUp.
  if (d < -1.0f + 1e-6f) {
    Vec3 axis = glm::cross(kRight, a);
    if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(kUp, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  Vec3 c = glm::cross(a, b);
  // Normalising (1 + cos, cross) halves the angle without trigonometry: at 90 degrees w is 1 and
  // the cross has length 1, giving w = 0.7071, the cosine of 45.
  return glm::normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // Flooring keeps negative input in range: t = -1 with length 3 gives 2.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // For t = 4 and length 3, Repeat over 6 gives 4 and the result is 3 - 1 = 2.
  return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
  // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 d = target - current;
  float len = Magnitude(d);
  // The zero test matters for a negative maxDelta, where the first test fails and the division
  // would be by zero.
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
bool Approximately(float a, float b) {
  // The tolerance is at least 8e-6 and turns relative once a magnitude exceeds 8.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
  float s = SqrMagnitude(normal);
  if (s < 1e-15f) return v;
  // Dividing by the squared length lets the normal have any length.
  return v - normal * (glm::dot(v, normal) / s);
}
Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  float m = Magnitude(v);
  return m > maxLength && m > 0 ? v / m * maxLength : v;
}

long long RoundHalfEven(double v) {
  if (!std::isfinite(v)) return 0;
  // Beyond what a long long holds the result saturates rather than wrapping (or worse).
  constexpr double kLimit = 9.2e18;
  if (v >= kLimit) return std::numeric_limits<long long>::max();
  if (v <= -kLimit) return std::numeric_limits<long long>::min();
  double f = std::floor(v);
  double diff = v - f;
  long long i = static_cast<long long>(f);
  if (diff > 0.5) return i + 1;
  if (diff < 0.5) return i;
  // Exact halves only: 2.5 floors to 2, which is even and stays; -2.5 floors to -3, which is odd
  // and becomes -2.
  return (i % 2 == 0) ? i : i + 1;
}

}  // namespace engine
