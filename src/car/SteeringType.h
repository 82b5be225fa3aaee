#pragma once
// The steering settings panel: three touch types and two gamepad types, each a button with its
// tick, the touch and gamepad halves of the panel and their pictures. Choosing a type stores it;
// the car reads the stored types when a run starts and when the gamepad is switched.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

class SteeringType : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> steer01, steer02, steer03;  // touch types 0, 1, 2
  engine::Ref<engine::ui::Button> steer04, steer05;           // gamepad types 0, 1
  engine::Ref<engine::GameObject> steer01OK, steer02OK, steer03OK, steer04OK, steer05OK;
  engine::Ref<engine::GameObject> TouchPanel, GamepadPanel;
  engine::Ref<engine::GameObject> xboxAnimator;
  engine::Ref<engine::Animator> touchAnimator;
  engine::Ref<engine::Animator> controllerAnimator;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void ChangeSteering(int type);
  void ChangeGamepad(int type);
  // Refreshes the panel for the given mode from the stored types.
  void SetSteering(bool gamepad);

  // The stored touch type (0..2) and gamepad type (0..1); anything else reads as 0.
  static int StoredTouchType();
  static int StoredGamepadType();
};
