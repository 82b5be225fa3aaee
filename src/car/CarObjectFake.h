#pragma once
// A display-only car model: it does not paint itself when it starts. Whoever shows it paints it
// with the wreck material and a colour of its choice.
#include "car/CarObject.h"

class CarObjectFake : public CarObject {
 public:
  static constexpr const char* kWreckMaterial = "Materials/EnemyCars/Wreck";

  CarObjectFake() = default;
  CarObjectFake(const CarObjectFake&) = default;

  void Start() override {}
  using CarObject::SetupCar;
  void SetupCar(int colorID);
};
