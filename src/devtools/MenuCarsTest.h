#pragma once
// The menu car viewer: five seconds after the scene starts it lays out every menu car model, plain
// and cool, in two rows, each in a random snow paint and with a copy of a light rig.
#include "engine/core/component.h"

class MenuCarsTest : public engine::Component {
 public:
  engine::Ref<engine::GameObject> carLights;  // the rig copied onto every model

  // Models placed so far, and addresses that had no model.
  int placedCount = 0;
  int missingCount = 0;

  void Start() override;
  // Places car `index`'s menu model (its cool one when `isCool`); false when there is none.
  bool LoadMainCar(int index, bool isCool);

 private:
  engine::Sequence PlaceAll();
};
