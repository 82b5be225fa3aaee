#pragma once
// Vector maths with the game's conventions: x right, y up, z forward; a positive yaw turns
// clockwise seen from above (forward towards right). Euler angles are in degrees and compose
// z first, then x, then y; read back they lie in [0, 360). Lerp and slerp clamp t to [0, 1].
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline Quat IdentityQuat() { return Quat(1, 0, 0, 0); }

// Rotation from Euler degrees (z, then x, then y).
Quat Euler(float x, float y, float z);
inline Quat Euler(const Vec3& e) { return Euler(e.x, e.y, e.z); }
// The Euler degrees of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible; a zero
// forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// Only the heading of a rotation: the yaw of its forward vector.
Quat YawOnly(const Quat& q);
// Angle in degrees between two rotations / two vectors (0 for a zero vector).
float Angle(const Quat& a, const Quat& b);
float Angle(const Vec3& a, const Vec3& b);
// Signed angle from a to b about axis, in (-180, 180].
float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Quat FromToRotation(const Vec3& from, const Vec3& to);

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
float InverseLerp(float a, float b, float v);
inline Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vec4 Lerp(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * Clamp01(t); }
float LerpAngle(float a, float b, float t);
float DeltaAngle(float current, float target);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
float Sign(float v);  // 1 for v >= 0, -1 otherwise
bool Approximately(float a, float b);
inline float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
inline float Magnitude(const Vec3& v) { return std::sqrt(SqrMagnitude(v)); }
inline Vec3 Normalized(const Vec3& v) {  // zero stays zero
  float m = Magnitude(v);
  return m > 1e-12f ? v / m : Vec3(0);
}
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
inline float Distance(const Vec3& a, const Vec3& b) { return Magnitude(a - b); }
Vec3 ClampMagnitude(const Vec3& v, float maxLength);

// Whole-number rounding to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Saturates at the ends of long long; 0 for NaN and infinities.
long long RoundHalfEven(double v);
// Saturates at the ends of int.
inline int ClampToInt(long long v) {
  return v > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
         : v < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                               : static_cast<int>(v);
}
inline int RoundToInt(double v) { return ClampToInt(RoundHalfEven(v)); }

// Counters and balances add up to the ends of their type and stay there instead of wrapping
// round to the other sign.
inline int SaturatingAdd(int a, int b) { return ClampToInt(static_cast<long long>(a) + b); }
inline long long SaturatingAdd(long long a, long long b) {
  long long out;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

}  // namespace engine
