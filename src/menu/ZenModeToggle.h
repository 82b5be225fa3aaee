#pragma once
// The zen mode switch of the settings, on an on/off control: runs without fuel, police or
// records. The first change ever shows what zen mode is; the explanation never shows again.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
namespace ui {
class Toggle;
}
}  // namespace engine

class ZenModeToggle : public engine::Component {
 public:
  static constexpr const char* kSeenKey = "isZenModeSeen";

  engine::Ref<engine::GameObject> zenInfo;
  engine::Ref<engine::Animator> anim;  // with the bool parameter "isOn"
  bool seenZen = false;

  void Awake() override;
  void OnEnable() override;
  // Bound to the control's change, from a tap or the gamepad's flip.
  void HandleCheckbox(bool value);
  void OnCloned(const engine::CloneMap& map) override;
};
