#pragma once
// The live preview of the steering panel: a camera drawing into a texture shown by two images.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace engine

class SteeringRenderings : public engine::Component {
 public:
  std::shared_ptr<engine::RenderTexture> rt;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> uiImage, uiImage2;

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};
