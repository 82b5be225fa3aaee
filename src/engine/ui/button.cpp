/*
 * Runs the click listeners, for a pointer click only while active and interactable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Press() { onClick.Invoke(); }

void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Press();
}

}  // namespace engine::ui
