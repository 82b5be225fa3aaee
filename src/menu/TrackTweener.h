#pragma once
// The menu's track picker: steps through the learner park and the owned tracks, shows the picked
// one with its number, best score and driving statistics, and makes it the catalogue's current
// track.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class LockedMaterial;

class TrackTweener : public engine::Component {
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  static TrackTweener* Instance;
  static constexpr int kLearnerPark = -1;

  // Scene content.
  TextRef trackNumberText, trackNameText, recordText, statsText;
  // The picked track's diorama: shown in its locked look while the track is not owned.
  engine::Ref<LockedMaterial> trackLook;

  int currentTrack = 0;  // -1 the learner park, else a track index

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The next or previous of the learner park and the owned tracks, wrapping.
  void NextTrack();
  void PrevTrack();
  // Selects the track in the picker and makes it the current track.
  void SetTrack(int trackIndex);
  // 0 the learner park, 1 to 10 the tracks in order.
  int GetPickedTrack() const { return currentTrack + 1; }
  // A run is being started: the picker takes no more steps.
  void Pick() { picked_ = true; }

  // The location's name shown under the number.
  static std::string TrackTitle(int trackIndex);

 private:
  void Step(int direction);
  bool Selectable(int trackIndex) const;
  bool picked_ = false;
};
