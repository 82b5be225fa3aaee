#pragma once
// Prop variation: a building shows a random number of its floors, bottom first, with its roof on
// the top one (the last floor of the list never shows).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class RandomFloors : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> floors;  // bottom first
  engine::Ref<engine::GameObject> roof;
  engine::Vec3 firstFloorOffset{0};
  engine::Vec3 otherFloorsOffset{0};

  // Floors shown by the last placing.
  int shown() const { return shown_; }

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int shown_ = 0;
};
