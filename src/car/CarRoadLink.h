#pragma once
// The player's run controller as the road generator sees it: every question goes to the scene's
// `CarMovement::Instance`, and reads as "not loaded" when there is none.
#include "road/RoadLinks.h"

class CarRoadLink final : public RoadCarLink {
 public:
  static CarRoadLink& Shared();

  bool carLoaded() const override;
  bool startDelay() const override;
  bool gameEnded() const override;
  int roadDiff() const override;
  int currentDiff() const override;
  int gotDonut() const override;
  void SetCarOnDirt(float value) override;
  void AddDistance() override;
  engine::Transform* controllerTransform() const override;
};
