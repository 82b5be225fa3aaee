/*
 * Declares a component that holds two light handles and the flag choosing between them; Show
 * applies the flag and Blink toggles it.
 */
#pragma once
// Two police lights that take turns, half a second each.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class PoliceLightSwitcher : public engine::Component {
 public:
  PoliceLightSwitcher() = default;
  PoliceLightSwitcher(const PoliceLightSwitcher&) = default;

  engine::Ref<engine::GameObject> lightLeft;
  engine::Ref<engine::GameObject> lightRight;
  // Not reset on enable, so blinking carries on from the side last shown.
  bool rightOn = false;

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Show();
  engine::Sequence Blink();
};
