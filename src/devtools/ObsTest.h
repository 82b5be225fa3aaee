#pragma once
// An obstacle placement test: walking forward half a unit every quarter second, it puts obstacles
// in from the left and right verges, never leaving a gap narrower than 1.4 units between a pair.
#include "engine/core/component.h"
#include "engine/core/math.h"

class ObsTest : public engine::Component {
 public:
  engine::Ref<engine::GameObject> obs;     // the obstacle template
  engine::Ref<engine::GameObject> center;  // the centre line at the placing point (a child)
  int sideL = 0;  // how far the next left obstacle reaches into the road, 0..3
  int sideR = 0;
  int placedCount = 0;

  static constexpr int kMaxReach = 3;

  void Start() override;
  // One placing step: draws the sides, places what fits, and moves on.
  void PlaceStep();

 private:
  engine::Sequence PlaceForever();
  void Place(float x, const engine::Vec3& at);
};
