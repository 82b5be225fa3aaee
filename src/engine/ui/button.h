#pragma once
// A button: a tap on it (down and up over it, no drag in between) runs its click listeners when it
// is interactable. Press runs the same listeners from code, as the gamepad handlers do.
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  // Runs the click listeners as a tap would, whether or not the button is interactable; callers
  // that must respect a greyed-out button check IsInteractable first.
  void Press();

  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine::ui
