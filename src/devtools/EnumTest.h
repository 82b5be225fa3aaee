#pragma once
// A log test of timed sequences: once `continueThis` is set it writes "test 1", "test 2" two real
// seconds later and "test 3" two game seconds after that; it starts again each time it is enabled.
#include "engine/core/component.h"

class EnumTest : public engine::Component {
 public:
  bool continueThis = false;
  void OnEnable() override;

 private:
  engine::Sequence Run();
};
