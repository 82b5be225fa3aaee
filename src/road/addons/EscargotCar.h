#pragma once
// On the Escargot's model: a small model of another catalogue car, shown only once that car is
// unlocked, and painted in that car's colour when asked to.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class EscargotCar : public engine::Component {
 public:
  EscargotCar() = default;
  EscargotCar(const EscargotCar&) = default;

  int carIndex = 0;
  engine::Ref<engine::GameObject> carObj;  // carries a renderer
  bool setColor = false;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(carObj); }
};
