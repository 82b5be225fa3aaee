#pragma once
// Developer aid: Space throws the object's body down the world's z axis, R reloads the scene.
#include "engine/core/component.h"

class ThrowKeys : public engine::Component {
 public:
  float forceToAdd = 0;
  void Update() override;
};
