#pragma once
// On the Christmas Escargot's model: the carried car and its wheels in the snow paint of that
// car's colour, shown only once that car is unlocked.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class EscargotChristmas : public engine::Component {
 public:
  EscargotChristmas() = default;
  EscargotChristmas(const EscargotChristmas&) = default;

  int carIndex = 0;
  engine::Ref<engine::GameObject> carObj;
  engine::Ref<engine::GameObject> wheelObj;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(carObj);
    map.Remap(wheelObj);
  }
};
