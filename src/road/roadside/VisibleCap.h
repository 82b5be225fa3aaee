#pragma once
// On a cap of a cap run: the run's super cap, set by the location that lays the run.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "road/roadside/HiddenCap.h"

class VisibleCap : public engine::Component {
 public:
  engine::Ref<HiddenCap> hc;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(hc); }
};
