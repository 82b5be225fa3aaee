#pragma once
// A roadside police post with its parked police car. Passing its trigger too fast makes the car
// controller start a chase through ShowLights; the post cannot start a second one until it is
// reset (the road generator reuses it, or the tutorial resets it).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Collider;
}
class PoliceCar;

class PolicePatrol : public engine::Component {
 public:
  PolicePatrol() = default;
  PolicePatrol(const PolicePatrol&) = default;

  engine::Ref<PoliceCar> pc;
  engine::Vec3 pcPos{0};
  engine::Quat pcRot{1, 0, 0, 0};
  bool isInitialised = false;
  std::vector<engine::Ref<engine::Collider>> trig;

  // The chase starts: the car leaves the post and the post's triggers go off.
  void ShowLights();
  // The car stops and is taken back under the post where it stands, lights off.
  void HideLights();
  void SlowDown();
  // Back to the parked pose taken when the post was created, triggers on.
  void ResetPolice();

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
