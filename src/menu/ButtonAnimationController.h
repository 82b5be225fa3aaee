#pragma once
// A button's pressed look: held down under a finger, and a short fake press when the gamepad
// router presses the button for the player.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Animator;
}

class ButtonAnimationController : public engine::Component,
                                  public engine::ui::PointerDownHandler,
                                  public engine::ui::PointerUpHandler {
 public:
  static constexpr float kFakeClickSeconds = 0.2f;

  engine::Ref<engine::Animator> anim;  // with the bool parameter "IsOn"

  void ActionDown();
  void ActionUp();
  // "IsOn" for 0.2 s of game time; a new one restarts it.
  void FakeClick();

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence FakeClickDelayed();
};
