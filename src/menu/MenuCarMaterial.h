#pragma once
// One menu car: the renderer of its body, whose shared material takes the paint texture, and its
// plain and cool models.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Renderer;
class Texture;
}  // namespace engine

class MenuCarMaterial : public engine::Component {
 public:
  engine::Ref<engine::Renderer> rend;
  engine::Ref<engine::GameObject> defaultCar, coolCar;

  // The body's shared material shows the texture, so both models of the car follow.
  void ChangeColor(const std::shared_ptr<engine::Texture>& texture);
  void ChangeType(bool isCool);
};
