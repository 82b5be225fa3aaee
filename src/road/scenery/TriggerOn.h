#pragma once
// Shows an object once anything enters this object's trigger volume.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class TriggerOn : public engine::Component {
 public:
  engine::Ref<engine::GameObject> onObject;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(onObject); }
};
