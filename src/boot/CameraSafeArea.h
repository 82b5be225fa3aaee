#pragma once
// On the menu camera: shifts the camera, and places its background object, for narrow, wide and
// notched screens when the scene starts.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class CameraSafeArea : public engine::Component {
 public:
  engine::Ref<engine::GameObject> background;
  void Start() override;
};
