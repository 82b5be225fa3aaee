#pragma once
// Ties another object's visibility to this one's: shown with it, or (reversed) hidden with it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class TurnOnOther : public engine::Component {
 public:
  engine::Ref<engine::GameObject> other;
  bool reverse = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(other); }
};
