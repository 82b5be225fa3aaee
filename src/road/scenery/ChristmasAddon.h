#pragma once
// The season's swap of a scene's objects, done once when the scene starts.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class ChristmasAddon : public engine::Component {
 public:
  // As the content names them: the first list is switched off, the second on.
  std::vector<engine::Ref<engine::GameObject>> turnOn, turnOff;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};
