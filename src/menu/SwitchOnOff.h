#pragma once
// The screens' gamepad hints: objects (button glyphs, "A / B" labels) shown only in gamepad mode.
// One per scene that offers the gamepad; while one exists, the controller manager watches for
// gamepads coming and going. The mode outlives the scene in `isControllerOn`, which the next
// scene's toggler applies when it starts.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class SwitchOnOff : public engine::Component {
 public:
  static SwitchOnOff* Instance;  // the toggler of the current scene, or null
  static bool isControllerOn;    // gamepad mode, false at start

  std::vector<engine::Ref<engine::GameObject>> objectsOn;  // shown only in gamepad mode

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Sets the mode and shows or hides every hint that still exists.
  void ObjectsToggle(bool switchOn);
};
