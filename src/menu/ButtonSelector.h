#pragma once
// Gives the focus to a panel's first button while the panel is shown, and hands it back when the
// panel goes; moves the focus, or a focused slider's value, by direction.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ButtonSelector : public engine::Component {
 public:
  engine::Ref<engine::GameObject> prevSelected;

  void OnEnable() override;
  void OnDisable() override;

  void ElementPick();
  void ElementUp();
  void ElementDown();
  void ElementLeft();
  void ElementRight();

 private:
  engine::Sequence TakeFocus();
};
