#pragma once
// A diagnostic that content may place in a scene: five seconds after it starts it asks for every
// car's handling setup, one every 0.05 s, and logs the name of each that arrives.
#include "engine/core/component.h"

class AddressableChecker : public engine::Component {
 public:
  void Start() override;

  // How many setups have arrived so far.
  int loadedCount = 0;

 private:
  engine::Sequence CheckAll();
};
