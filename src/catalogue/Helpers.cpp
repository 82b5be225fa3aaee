/*
 * Each curve works out an eased value from its argument alone, with no shared state, so calls can
 * come in any order. The curves split at 0.5 use one formula per half, and both formulas give 0.5
 * there, so a change to one half must keep that meeting point. Md5Sum hands its text straight to
 * the engine's digest.
 */
#include "catalogue/Helpers.h"

#include <cmath>

#include "engine/core/md5.h"

namespace {
constexpr float kPiF = 3.14159265f;
constexpr float kElastic = 20.420353f;  // 13 * pi / 2 in single precision
}  // namespace

std::string Helpers::Md5Sum(std::string_view text) { return engine::Md5Hex(text); }

float Helpers::QuadraticEaseIn(float p) { return p * p; }
float Helpers::QuadraticEaseOut(float p) { return -(p * (p - 2.0f)); }
float Helpers::QuadraticEaseInOut(float p) {
  if (p < 0.5f) return 2.0f * p * p;
  return (-2.0f * p * p) + (4.0f * p) - 1.0f;
}
// Steep at both ends and flat in the middle: 0.25 gives 0.375, 0.5 gives 0.5 and 0.75 gives 0.625.
float Helpers::QuadraticEaseOutIn(float p) {
  if (p < 0.5f) return -0.5f * (2.0f * p) * (2.0f * p - 2.0f);
  float q = 2.0f * p - 1.0f;
  return 0.5f + 0.5f * q * q;
}

float Helpers::SineEaseIn(float p) { return std::sin((p - 1.0f) * HALFPI) + 1.0f; }
float Helpers::SineEaseOut(float p) { return std::sin(p * HALFPI); }
float Helpers::SineEaseInOut(float p) { return 0.5f * (1.0f - std::cos(p * kPiF)); }
float Helpers::SineOutIn(float p) {
  if (p < 0.5f) return 0.5f * SineEaseOut(2.0f * p);
  return 0.5f + 0.5f * SineEaseIn(2.0f * p - 1.0f);
}

// At 0 the power would give 2^-10, about 0.001, so 0 is returned as it is and the curve starts
// exactly at 0.
float Helpers::ExponentialEaseIn(float p) {
  return p == 0.0f ? p : std::pow(2.0f, 10.0f * (p - 1.0f));
}
float Helpers::ExponentialEaseInOut(float p) {
  if (p == 0.0f || p == 1.0f) return p;
  if (p < 0.5f) return 0.5f * std::pow(2.0f, (20.0f * p) - 10.0f);
  return 1.0f - 0.5f * std::pow(2.0f, 10.0f - (20.0f * p));
}
float Helpers::MixedInOut(float p) {
  if (p == 0.0f || p == 1.0f) return p;
  if (p < 0.5f) return 0.5f * (1.0f - std::cos(p * kPiF));
  return 1.0f - 0.5f * std::pow(2.0f, 10.0f - (20.0f * p));
}

float Helpers::ElasticEaseIn(float p) {
  return std::sin(kElastic * p) * std::pow(2.0f, 10.0f * (p - 1.0f));
}
float Helpers::ElasticEaseOut(float p) {
  return std::sin(-kElastic * (p + 1.0f)) * std::pow(2.0f, -10.0f * p) + 1.0f;
}
float Helpers::ElasticEaseInOut(float p) {
  if (p < 0.5f) return 0.5f * std::sin(kElastic * (2.0f * p)) * std::pow(2.0f, 10.0f * ((2.0f * p) - 1.0f));
  return 0.5f * (std::sin(-kElastic * (2.0f * p)) * std::pow(2.0f, -10.0f * (2.0f * p - 1.0f)) + 2.0f);
}

// Four parabolas joined where each reaches 1, at 4/11, 8/11 and 0.9. The coefficients and limits
// belong together: changing one alone makes the value jump at a join.
float Helpers::BounceEaseOut(float p) {
  if (p < 0.36363637f) return 121.0f * p * p * 0.0625f;
  if (p < 0.72727275f) return 9.075f * p * p - 9.9f * p + 3.4f;
  if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
  return 10.8f * p * p - 20.52f * p + 10.72f;
}
float Helpers::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }
float Helpers::BounceEaseInOut(float p) {
  if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2.0f);
  return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}
