#pragma once
// A colour over 0..1 from separate colour and alpha keys, blended linearly between keys and held
// beyond the first and last. No colour keys means white; no alpha keys means opaque.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GradientColorKey {
  Vec3 color{1};
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  enum class Mode { Blend, Fixed };  // Fixed: each key's value holds until the next key

  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // Two colours, start to end.
  static Gradient Between(const Vec4& start, const Vec4& end);

  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  Mode mode = Mode::Blend;

  Vec4 Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
