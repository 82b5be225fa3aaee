/*
 * Keeps keys sorted by time, no two at the same time, and evaluates between them with cubic
 * Hermite segments. Keys enter through SetKeys, which the constructors and shape factories also
 * use, or through AddKey, and both keep that order. Evaluate and Smooth divide by time
 * differences, so they depend on it.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Only time and value must be finite; infinite slopes pass, as they mark steps.
  keys.erase(std::remove_if(keys.begin(), keys.end(),
                            [](const Keyframe& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); }),
             keys.end());
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Two keys at one time would make a zero-length segment: the later one wins.
  std::vector<Keyframe> unique;
  unique.reserve(keys.size());
  for (const Keyframe& k : keys) {
    if (!unique.empty() && unique.back().time == k.time) unique.back() = k;
    else unique.push_back(k);
  }
  keys_ = std::move(unique);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
  // Giving both inner slopes the slope of the line itself makes the cubic straight; the outer
  // slopes play no part, as the curve is flat outside its keys.
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

int AnimationCurve::AddKey(float time, float value) {
  if (!std::isfinite(time) || !std::isfinite(value)) {
    Log::Warning("curve key (", time, ", ", value, ") is not a number and was left out");
    return -1;
  }
  // Stops at a key with exactly this time if there is one, so its value is replaced and no second
  // key is made.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Keyframe& k, float t) { return k.time < t; });
  int index = static_cast<int>(it - keys_.begin());
  if (it != keys_.end() && it->time == time) it->value = value;
  else keys_.insert(it, Keyframe{time, value, 0, 0});
  // The neighbours' slopes depend on this key too, so they are recomputed, replacing any that
  // SetKeys gave them. Smooth skips indices past either end.
  for (int i = index - 1; i <= index + 1; ++i) Smooth(i);
  return index;
}

void AnimationCurve::Smooth(int i) {
  int n = length();
  if (i < 0 || i >= n || n < 2) {
    if (n == 1) keys_[0].inTangent = keys_[0].outTangent = 0;
    return;
  }
  // An end key stands in for its own missing neighbour, which gives a one-sided slope: keys (0,
  // 0), (1, 4) and (3, 6) get slopes 4, 2 and 1.
  const Keyframe& prev = keys_[static_cast<size_t>(std::max(0, i - 1))];
  const Keyframe& next = keys_[static_cast<size_t>(std::min(n - 1, i + 1))];
  float slope = (next.value - prev.value) / (next.time - prev.time);
  keys_[static_cast<size_t>(i)].inTangent = keys_[static_cast<size_t>(i)].outTangent = slope;
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (!(t > keys_.front().time)) return keys_.front().value;  // NaN too
  if (t >= keys_.back().time) return keys_.back().value;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  // Comes before the cubic, where an infinite slope would yield infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float dt = b.time - a.time;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Slopes are per unit of time while s runs from 0 to 1, hence the factor dt. For EaseInOut(0, 0,
  // 1, 10) at 0.25 only h01 = 0.156 adds anything, giving 1.56.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
