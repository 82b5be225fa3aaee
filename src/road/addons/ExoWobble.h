#pragma once
// On the Exo's model: an aerial, a bulb and a radar that sway faster the faster the car goes, and a
// turret that keeps pointing the same way however the car turns.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class ExoWobble : public engine::Component {
 public:
  ExoWobble() = default;
  ExoWobble(const ExoWobble&) = default;

  engine::Ref<engine::GameObject> antena, bulb, radar, canon;
  engine::Vec3 minMoveAntena{0}, maxMoveAntena{0}, minMoveBulb{0}, maxMoveBulb{0}, minMoveRadar{0}, maxMoveRadar{0};
  engine::Quat minRotAntena{1, 0, 0, 0}, maxRotAntena{1, 0, 0, 0}, minRotBulb{1, 0, 0, 0}, maxRotBulb{1, 0, 0, 0},
      minRotRadar{1, 0, 0, 0}, maxRotRadar{1, 0, 0, 0};
  float speedAntena = 1, speedBulb = 1, speedRadar = 1;
  float currentTimeAntena = 0, currentTimeBulb = 0, currentTimeRadar = 0;

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
