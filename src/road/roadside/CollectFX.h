#pragma once
// On pickups: the effect shown when the car takes one.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class CollectFX : public engine::Component {
 public:
  engine::Ref<engine::GameObject> vfx;

  void ShowVFX();
  void OnCloned(const engine::CloneMap& map) override { map.Remap(vfx); }
};
