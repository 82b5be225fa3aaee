#pragma once
// A developer panel that sets the screen resolution from two text fields; the R key shows or hides
// it while the component is switched on (it switches itself off when its scene starts).
#include "engine/core/component.h"
#include "engine/ui/input_field.h"

class ChangeResolution : public engine::Component {
 public:
  static constexpr int kSmallest = 100;

  engine::Ref<engine::ui::InputField> widthInput, heightInput;
  engine::Ref<engine::GameObject> resolutionPanel;

  void Start() override;
  void Update() override;
  // The panel's button: both fields must be whole numbers; each is at least 100.
  void SetResolution();
};
