#pragma once
// On a camera that draws into a render texture shown by an interface image (a picture in a menu
// panel): the texture is cleared to a transparent colour before every draw, and can be sized to
// the screen's width at the aspect of the panel it sits in.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/types.h"

namespace engine {
class RenderTexture;
namespace ui {
class RawImage;
class RectTransform;
}  // namespace ui
}  // namespace engine

class Clearer : public engine::Component {
 public:
  bool adjustToParent = false;
  engine::Ref<engine::ui::RectTransform> parent;
  engine::Ref<engine::ui::RawImage> image;
  engine::Color transparent{0, 0, 0, 0};
  std::shared_ptr<engine::RenderTexture> rt;  // what the camera draws into

  // Width and height of the texture for a screen `screenWidth` wide and a panel of `w` x `h`; false
  // when the panel has no area.
  static bool TextureSize(int screenWidth, float w, float h, int& outWidth, int& outHeight);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ClearTarget();
  bool warnedNoArea_ = false;
};
