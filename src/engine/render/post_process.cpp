/*
 * Keeps a list of enabled volumes in the order they were enabled, of which the front one is
 * current, and turns colour curves into a lookup table. A volume leaves the list when disabled or
 * destroyed, so the next in line takes over.
 */
#include "engine/render/post_process.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::vector<PostProcessVolume*>& Volumes() {
  static std::vector<PostProcessVolume*> v;
  return v;
}
}  // namespace

float ColorCurves::Evaluate(const std::vector<Vec2>& curve, float x) {
  x = Clamp01(x);
  if (curve.empty()) return x;
  if (x <= curve.front().x) return Clamp01(curve.front().y);
  // Finds the first point at or beyond x, so points must be sorted by x. Between (0, 0) and (0.5,
  // 0.8), x = 0.25 gives t = 0.5 and 0.4.
  for (size_t i = 1; i < curve.size(); ++i) {
    const Vec2 a = curve[i - 1], b = curve[i];
    if (x <= b.x) {
      float span = b.x - a.x;
      float t = span > 1e-6f ? (x - a.x) / span : 1.0f;
      return Clamp01(a.y + (b.y - a.y) * t);
    }
  }
  return Clamp01(curve.back().y);
}

std::array<Color32, 256> ColorCurves::Bake() const {
  std::array<Color32, 256> lut{};
  for (int i = 0; i < 256; ++i) {
    float x = static_cast<float>(i) / 255.0f;
    // The master curve runs first; its output is the input of each channel's curve.
    float m = Evaluate(master, x);
    Color c(Evaluate(red, m), Evaluate(green, m), Evaluate(blue, m), 1);
    lut[static_cast<size_t>(i)] = ToColor32(c);
  }
  return lut;
}

bool PostProcessVolume::anyActive() const {
  const auto& p = profile_;
  return (p.chromaticAberration.active && p.chromaticAberration.intensity > 0) ||
         (p.grain.active && p.grain.intensity > 0) || p.colorCurves.active ||
         (p.vignette.active && p.vignette.intensity > 0);
}

void PostProcessVolume::OnEnable() {
  auto& v = Volumes();
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void PostProcessVolume::OnDisable() {
  auto& v = Volumes();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

PostProcessVolume* PostProcessVolume::Current() { return Volumes().empty() ? nullptr : Volumes().front(); }

}  // namespace engine
