#pragma once
// One per run scene, on the run controller's object: connects it to the wrecked look of the
// current car model. The model is made asynchronously when the run starts, so the look is
// searched for one frame after the model has been found; the controller's own model comes before
// any other car model in the scene.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class CarObject;
class WreckVisual;

class WreckChange : public engine::Component {
 public:
  engine::Ref<WreckVisual> wreckVisual;
  engine::Ref<CarObject> carObject;  // may be set in the scene

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // A run-ending crash into a wreck flips the car between its normal and its wrecked look.
  void ChangeWreck();

 private:
  engine::Sequence FindCar();
};
