#pragma once
// A scene-building tool: lays rows of scenery along a path of waypoints, right side first, then
// left, one piece a frame, while a scene is being made.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

class PlaceGrassScript : public engine::Component {
 public:
  static constexpr int kMaxSteps = 600;  // a pass that never reaches its next waypoint ends here

  std::vector<engine::Ref<engine::GameObject>> ObjectsL, ObjectsR;  // templates per side
  std::vector<engine::Ref<engine::GameObject>> waypoints;
  engine::Ref<engine::GameObject> helper;  // the walking point
  float rayMove = 1;
  float distanceMin = 5, distanceMax = 10;

  // What the passes laid, in order.
  const std::vector<engine::Ref<engine::GameObject>>& placed() const { return placed_; }

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence PlaceGrass();
  engine::Sequence Pass(const std::vector<engine::Ref<engine::GameObject>>& templates, float side);
  std::vector<engine::Ref<engine::GameObject>> placed_;
};
