#pragma once
// On a fuel station's pickup and on a section marker: arms a trigger beyond the pickup that tells
// the car it went past without taking it. Zen mode has no such check.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class CoffeeMissed : public engine::Component {
 public:
  engine::Ref<engine::GameObject> missedChecker;

  // The car took the pickup: nothing left to miss.
  void DisableMissedChecker();

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(missedChecker); }
};
