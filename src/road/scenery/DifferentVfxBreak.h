#pragma once
// Gives the scene's shared break effect ("VFX Break") a track's own material, as soon as the
// effect exists; then it is done and goes.
#include <memory>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Material;
}

class DifferentVfxBreak : public engine::Component {
 public:
  static constexpr std::string_view kEffectName = "VFX Break";
  std::shared_ptr<engine::Material> newMaterial;

  void Update() override;
};
