#pragma once
// A post-processing volume: a full-screen pass over the main view with four effects, each with an
// active flag. The volume applies while its component is enabled; the first enabled one counts.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/types.h"

namespace engine {

struct PostEffect {
  bool active = true;
};

struct ChromaticAberration : PostEffect {
  float intensity = 0.3f;  // 0..1: colour fringes towards the edges
};

struct Grain : PostEffect {
  float intensity = 0.3f;  // 0..1
  float size = 1;          // grain size in pixels
};

// Colour curves: a master curve and one per channel, each a list of (input, output) points in
// 0..1, joined linearly; an empty curve is the identity.
struct ColorCurves : PostEffect {
  std::vector<Vec2> master, red, green, blue;
  float saturation = 1;
  // The 256-entry lookup per channel, baked from the curves.
  std::array<Color32, 256> Bake() const;
  static float Evaluate(const std::vector<Vec2>& curve, float x);
};

struct Vignette : PostEffect {
  float intensity = 0.35f;   // 0..1 darkening at the corners
  float smoothness = 0.4f;   // 0..1
  Color color{0, 0, 0, 1};
};

struct PostProcessProfile {
  ChromaticAberration chromaticAberration;
  Grain grain;
  ColorCurves colorCurves;
  Vignette vignette;
  template <class T>
  T* TryGet();
};

template <>
inline ChromaticAberration* PostProcessProfile::TryGet<ChromaticAberration>() { return &chromaticAberration; }
template <>
inline Grain* PostProcessProfile::TryGet<Grain>() { return &grain; }
template <>
inline ColorCurves* PostProcessProfile::TryGet<ColorCurves>() { return &colorCurves; }
template <>
inline Vignette* PostProcessProfile::TryGet<Vignette>() { return &vignette; }

class PostProcessVolume : public Component {
 public:
  ~PostProcessVolume() override { OnDisable(); }
  PostProcessProfile& profile() { return profile_; }
  const PostProcessProfile& profile() const { return profile_; }
  // Whether any effect would change the picture.
  bool anyActive() const;

  void OnEnable() override;
  void OnDisable() override;
  // The first enabled volume, or null.
  static PostProcessVolume* Current();

 private:
  PostProcessProfile profile_;
};

}  // namespace engine
