#pragma once
// On a camera: at the high graphics level the camera draws into a render texture and the two
// frames before the current one are held, for the scene's layered-frame images.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class RenderTexture;
}

class RTSize : public engine::Component {
 public:
  std::shared_ptr<engine::RenderTexture> currentRT, preRT, prePreRT;
  bool isHigh = false;

  RTSize() = default;
  RTSize(const RTSize& other);  // the settings only; a copy makes its own textures

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Applies the stored graphics level to the camera.
  void ChangeQuality();

 private:
  void ReleaseTextures();
};
