#pragma once
// The statistics panel of the track picker: the track's runs and distance, or the learner park's
// shelf in its place.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

class TrackDriveStats : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> drives, totalDistance;
  engine::Ref<engine::Animator> anim, shelfTrack, shelfLearner;
  bool currentState = false;  // the learner park is shown

  void OnEnable() override;
  void ShowStats(int index);
};
