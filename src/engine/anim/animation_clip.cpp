/*
 * Stores keyframe tracks and samples them by time. The builder methods turn typed keys into Vec4
 * keys and pass them to AddTrack, which stores a track only if it has keys left, with finite and
 * strictly rising times; Evaluate relies on that order. Material colours are reached through one
 * replaceable pair of functions that all clips share.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/material_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
// By default a colour track animates the colour on the object's renderer's own material copy, so
// one animated object does not recolour everything that shares its material.
bool RendererColor(GameObject& o, std::string_view property, Vec4& out) {
  auto* r = o.GetComponent<Renderer>();
  // Without a renderer or material, out is left untouched.
  if (!r || !r->sharedMaterial()) return false;
  out = r->material()->GetColor(property);
  return true;
}
void SetRendererColor(GameObject& o, std::string_view property, const Vec4& value) {
  if (auto* r = o.GetComponent<Renderer>(); r && r->sharedMaterial()) r->material()->SetColor(property, value);
}
MaterialColorHooks g_hooks{&RendererColor, &SetRendererColor};
}

void SetMaterialColorHooks(const MaterialColorHooks& hooks) { g_hooks = hooks; }
const MaterialColorHooks& GetMaterialColorHooks() { return g_hooks; }

Vec4 AnimationTrack::Evaluate(float t) const {
  if (keys.empty()) return Vec4(0);
  // Written as a negation so that a NaN time also lands on the first key. Past both range checks,
  // upper_bound finds a key with another before it, so a and b both exist and their times differ.
  if (!(t > keys.front().time)) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const TweenKey& k) { return x < k.time; });
  const TweenKey& b = *it;
  const TweenKey& a = *(it - 1);
  if (ease == TweenEase::Step) return a.value;
  float s = (t - a.time) / (b.time - a.time);
  // Flat at both ends: a quarter of the way in time, s = 0.25, becomes 0.0625 * 2.5 = 0.156 of the
  // way in value.
  if (ease == TweenEase::Smooth) s = s * s * (3 - 2 * s);
  return a.value + (b.value - a.value) * s;
}

// A negative, infinite or NaN length becomes 0, which makes length() use the last key.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::isfinite(length) ? std::max(0.0f, length) : 0.0f), loop_(loop) {}

float AnimationClip::length() const {
  if (length_ > 0) return length_;
  float end = 0;
  // Tracks may end at different times; the latest end counts, and a clip without tracks has length
  // 0.
  for (const auto& t : tracks_)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  return end;
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track) {
  // These must go before the sort: a NaN time breaks the ordering that stable_sort requires.
  auto bad = [](const TweenKey& k) { return !std::isfinite(k.time); };
  if (std::any_of(track.keys.begin(), track.keys.end(), bad)) {
    Log::Warning("clip '", name_, "': a key of '", track.path, "' has no valid time and was left out");
    track.keys.erase(std::remove_if(track.keys.begin(), track.keys.end(), bad), track.keys.end());
  }
  // Stable, so keys at equal times stay in the order given and the later one can be told apart
  // below.
  std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  // Keys at one time: the later wins (no zero-length segment).
  auto last = std::unique(track.keys.rbegin(), track.keys.rend(),
                          [](const TweenKey& a, const TweenKey& b) { return a.time == b.time; });
  // Working in reverse packs the kept keys at the back, so the leftovers are at the front: times
  // 0, 1, 1, 2 keep 2, the second 1 and 0, and one slot is erased.
  track.keys.erase(track.keys.begin(), last.base());
  if (track.keys.empty()) {
    Log::Warning("clip '", name_, "': a track of '", track.path, "' has no keys and was left out");
    return *this;
  }
  tracks_.push_back(std::move(track));
  return *this;
}

namespace {
std::vector<TweenKey> Keys3(const std::vector<std::pair<float, Vec3>>& keys) {
  std::vector<TweenKey> out;
  out.reserve(keys.size());
  for (auto& [t, v] : keys) out.push_back({t, Vec4(v, 0)});
  return out;
}
}  // namespace

AnimationClip& AnimationClip::Position(std::string path, const std::vector<std::pair<float, Vec3>>& keys, TweenEase ease) {
  return AddTrack({std::move(path), AnimatedProperty::LocalPosition, {}, ease, Keys3(keys)});
}

AnimationClip& AnimationClip::Rotation(std::string path, const std::vector<std::pair<float, Vec3>>& keys, TweenEase ease) {
  return AddTrack({std::move(path), AnimatedProperty::LocalEulerAngles, {}, ease, Keys3(keys)});
}

AnimationClip& AnimationClip::Scale(std::string path, const std::vector<std::pair<float, Vec3>>& keys, TweenEase ease) {
  return AddTrack({std::move(path), AnimatedProperty::LocalScale, {}, ease, Keys3(keys)});
}

AnimationClip& AnimationClip::Visible(std::string path, const std::vector<std::pair<float, bool>>& keys) {
  std::vector<TweenKey> out;
  // Stored as 1 or 0 and held by Step easing, so no value in between comes out.
  for (auto& [t, v] : keys) out.push_back({t, Vec4(v ? 1.0f : 0.0f)});
  return AddTrack({std::move(path), AnimatedProperty::Active, {}, TweenEase::Step, std::move(out)});
}

AnimationClip& AnimationClip::Color(std::string path, std::string materialProperty,
                                    const std::vector<std::pair<float, Vec4>>& keys, TweenEase ease) {
  std::vector<TweenKey> out;
  for (auto& [t, v] : keys) out.push_back({t, v});
  return AddTrack({std::move(path), AnimatedProperty::MaterialColor, std::move(materialProperty), ease, std::move(out)});
}

}  // namespace engine
