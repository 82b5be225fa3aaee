#pragma once
// One of the garage's four paint buttons: shows the selected car's paint of its slot, and picks
// that slot for the car when pressed.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Material;
namespace ui {
class Button;
class Graphic;
}  // namespace ui
}  // namespace engine

class ColorButton : public engine::Component {
 public:
  int index = 0;  // the paint slot, 0 to 3
  engine::Ref<engine::ui::Graphic> btnBody;
  std::shared_ptr<engine::Material> disabledColor;  // shown when the car has no such slot
  engine::Ref<engine::ui::Button> btnUI;
  engine::Ref<engine::Animator> parentAnim;
  bool colorLocked = true;

  void Awake() override;
  void OnEnable() override;
  void ChangeColor(const std::shared_ptr<engine::Material>& color, bool locked);
  void ChangeCarColor(int colorIndex);

 private:
  void Show(const std::shared_ptr<engine::Material>& color);
};
