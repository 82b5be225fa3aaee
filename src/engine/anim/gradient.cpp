/*
 * Looks up a colour from two independent key lists, one for colour and one for alpha. SetKeys
 * clamps and sorts the times, and Sample depends on that order when Evaluate searches each list.
 */
#include "engine/anim/gradient.h"

#include <algorithm>

namespace engine {
namespace {
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Gradient::Mode mode, Get get) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  size_t i = 1;
  while (i < keys.size() && keys[i].time < t) ++i;
  // Here a.time < t <= b.time, so the division below cannot be by zero. Keys at 0.2 and 0.6 with t
  // = 0.3 give s = 0.25.
  const Key& a = keys[i - 1];
  const Key& b = keys[i];
  if (mode == Gradient::Mode::Fixed) return t < b.time ? get(a) : get(b);
  float s = (t - a.time) / (b.time - a.time);
  return get(a) + (get(b) - get(a)) * s;
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(const Vec4& start, const Vec4& end) {
  return Gradient({{Vec3(start), 0}, {Vec3(end), 1}}, {{start.a, 0}, {end.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  for (auto& k : colorKeys) k.time = Clamp01(k.time);
  for (auto& k : alphaKeys) k.time = Clamp01(k.time);
  // Keys with equal times keep their given order, which makes a hard step: two keys at 0.5 blend
  // into the first up to 0.5 and from the second after it.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Vec4 Gradient::Evaluate(float t) const {
  t = Clamp01(t);
  Vec3 c = Sample(colorKeys_, t, Vec3(1), mode, [](const GradientColorKey& k) { return k.color; });
  float a = Sample(alphaKeys_, t, 1.0f, mode, [](const GradientAlphaKey& k) { return k.alpha; });
  return Vec4(c, a);
}

}  // namespace engine
