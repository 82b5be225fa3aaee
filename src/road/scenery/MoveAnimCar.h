#pragma once
// A car for promotional shots that drives along waypoints, turning towards the one it aims at;
// reaching a waypoint's trigger aims it at the next.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class MoveAnimCar : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> points;
  int currentPoint = 0;
  float speed = 10;
  float rot = 2;  // turning rate
  engine::Vec3 directionOfMovement{0};

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;
};
