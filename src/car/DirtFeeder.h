#pragma once
// Beside the clod thrower of a run scene: points it at the rear wheels of the player's current car
// model and sets its throw rate from the car's speed on dirt, so clods fly only while the car
// drives on a dirt surface. The thrower outlives its scene; this rebinds it to each new car.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class CarMovement;
class CarObject;
class DirtManager;

class DirtFeeder : public engine::Component {
 public:
  // Throws per second at each wheel at full dirt and speed.
  float throwRate = 10;
  // The car's move per physics step from which the rate is full.
  float fullSpeedStep = 0.15f;

  void Update() override;

  // The rate the thrower gets for the car's state now (0 when the car does not drive on dirt).
  static float RateFor(const CarMovement& car, float throwRate, float fullSpeedStep);

 private:
  void Bind(DirtManager& manager, CarObject& model);
  engine::Ref<CarObject> boundTo_;
};
