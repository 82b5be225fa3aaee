#pragma once
// The garage's display box, which wears the selected car's body texture (or the locked one).
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

class GarageBox : public engine::Component {
 public:
  static GarageBox* Instance;
  engine::Ref<engine::Renderer> render;

  void Awake() override;
  void OnDestroy() override;
  void ChangeMaterial(const std::shared_ptr<engine::Texture>& tex);
};
