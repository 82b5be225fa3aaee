#pragma once
// A learner-park robot: drives its route's waypoints one after another and switches itself off
// after the last one.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class AudioSource;
}
class LearnerRobotsRoute;

class LearnerRobot : public engine::Component {
 public:
  LearnerRobot() = default;
  LearnerRobot(const LearnerRobot&) = default;

  engine::Ref<LearnerRobotsRoute> route;
  int currentPoint = 0;
  engine::Vec3 directionOfMovement{0, 0, 1};
  float speed = 8;
  float rot = 3;
  engine::Ref<engine::AudioSource> audioSEngine;
  engine::Ref<engine::AudioSource> audioSHit;

  void SetCar(const engine::Vec3& position, LearnerRobotsRoute* pickedRoute);
  void StopCar();

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool starting_ = false;
};
