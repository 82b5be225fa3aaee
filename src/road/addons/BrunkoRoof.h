#pragma once
// The Brunko's roof swings against the car's slide with a bounce, smoothed.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class BrunkoRoof : public engine::Component {
 public:
  BrunkoRoof() = default;
  BrunkoRoof(const BrunkoRoof&) = default;

  engine::Ref<engine::GameObject> roofObject;
  float maxRotY = 10;
  float magnitude = 0.05f;
  float smooth = 5;
  float currentRotY = 0;
  float newRotY = 0;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(roofObject); }
};
