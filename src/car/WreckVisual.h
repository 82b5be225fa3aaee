#pragma once
// The wrecked look of a car model: some visible parts have a "wrecked" twin (a child of that name)
// that replaces them. The look is remembered per car in the store, so it stays across runs, scenes
// and restarts until the next crash into a wreck flips it back.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class WreckVisual : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr const char* kKeyPrefix = "isCarWrecked";

  std::vector<ObjectRef> mainObjects;   // content: each carries a renderer and a child "wrecked"
  std::vector<ObjectRef> otherObjects;  // the "wrecked" children, found on wake
  bool isWrecked = false;

  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Applies the look; with `switchIt` it first flips it and stores the new one for the current car.
  void ChangeVisuals(bool switchIt);

  // The store key of a car's look.
  static std::string Key(int carIndex) { return kKeyPrefix + std::to_string(carIndex); }

 private:
  static int CurrentCar();
};
