#pragma once
// Feeds the interface from the engine's input system: its touches (the mouse is touch 0) become
// pointers, and key presses become typing for a focused input field (letters, digits and a few
// marks on a US layout, shift for capitals; backspace erases, enter submits). The touches the
// arrow keys emulate for steering are left out: they are not pointing at the screen.
#include "engine/ui/ui_input.h"

namespace engine::ui {

class InputSystemUiSource : public UiInputSource {
 public:
  void Read(UiInputFrame& frame) override;
};

}  // namespace engine::ui
