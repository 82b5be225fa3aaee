#pragma once
// A wave that rolls in towards the shore, rising over the first tenth of its run and sinking over
// the last, then starts again a little elsewhere.
#include "engine/core/component.h"
#include "engine/core/math.h"

class Wave : public engine::Component {
 public:
  engine::Vec3 waveStartPos{0};

  void Awake() override;
  void OnEnable() override;

  // The wave's height share at progress t: rising over the first tenth, sinking over the last.
  static float Rise(float t);

 private:
  engine::Sequence Cycles();
};
