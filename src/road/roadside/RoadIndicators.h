#pragma once
// The road arrows that announce the big stops, on the road generator's object. Each kind has one
// arrow object that the road moves to every new stop of that kind; with arrows switched off in the
// settings every arrow is a copy of the empty template, placed just the same.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class RoadIndicators : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr std::string_view kIndicatorsKey = "indicatorsOn";

  // Arrows are shown; read from the store when the generator's object is created, also read by the
  // traffic alerts and flipped by the settings screen.
  static bool indicatorsOn;

  // In content the arrow templates; once created, the arrow copies used on the road.
  ObjectRef gasIndicator, serviceIndicator, donutIndicator, junkIndicator;
  ObjectRef emptyIndicator;  // template of every arrow while arrows are off

  engine::GameObject* GetGasIndicator() const { return gasIndicator.Get(); }
  engine::GameObject* GetServiceIndicator() const { return serviceIndicator.Get(); }
  engine::GameObject* GetDonutIndicator() const { return donutIndicator.Get(); }
  engine::GameObject* GetJunkIndicator() const { return junkIndicator.Get(); }

  // Every arrow off the road (a road reset: the stops they announced are gone too).
  void HideArrows();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};
