#pragma once
// A second promotional shot: a square full-screen picture; Space starts the tractor and its music,
// R starts over.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "road/scenery/MirabellMove.h"

class MirabellAnimController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tractor, music;
  engine::Ref<MirabellMove> mm;

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
