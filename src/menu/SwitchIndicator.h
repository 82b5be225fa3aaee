#pragma once
// The garage's selection marker for the gamepad: glides to one of its fixed positions in 0.125 s.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class SwitchIndicator : public engine::Component {
 public:
  static constexpr float kGlideRate = 8;  // of the way per second

  // Local positions (scene data); on an interface object, its anchored positions.
  std::vector<engine::Vec3> positions;

  // Stops a running glide and glides from where the marker is to entry `index`.
  void SetPosition(int index);

 private:
  engine::Sequence Glide(engine::Vec3 target);
};
