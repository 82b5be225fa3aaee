#pragma once
// The track picker: a ring of the learner park and the ten tracks, each with its diorama, number,
// records, driving statistics and town bars; locked tracks are bought with postcards here, and
// the dioramas show the car chosen in the car picker.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine
namespace RemoteConfigs {
class DioramaEventController;
}
class BuyTrackBox;
class LowMoneyBox;
class TrackDriveStats;

class TrackTweener : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  static TrackTweener* Instance;
  static constexpr int kLearnerPark = -1;
  static constexpr float kSwitchSeconds = 0.18f;
  static constexpr float kDioramaStep = 4;

  // Scene content.
  TextRef trackNrText, trackNameText;
  ObjectRef tracksBox;  // the row of dioramas
  engine::Ref<engine::Animator> cameraAnim;
  ObjectRef playBtn, playBtn2, unlockBtn, unlockBtn2, leadBtn, zenBtn, camBtn;
  TextRef unlockBtnText;
  engine::Ref<engine::Animator> zenBtnAnim, camBtnAnim;
  TextRef bestText, postsText;
  engine::Ref<BuyTrackBox> buyTrackBox;
  engine::Ref<LowMoneyBox> noMoneyBox;
  engine::Ref<engine::AudioSource> mainAS;
  std::vector<std::shared_ptr<engine::AudioClip>> swipeClips;
  engine::Ref<TrackDriveStats> driveStats;
  std::vector<engine::Ref<RemoteConfigs::DioramaEventController>> dioramaEventControllers;
  // The town-visit bars of the track panel, when it has them.
  ObjectRef townBars;

  int tracksCount = 10;
  int currentTrack = 0;  // -1 the learner park, else a track index
  bool trackSwitching = false, trackPicked = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void NextTrack();
  void PrevTrack();
  void SetTrack(int trackIndex);
  void ChangeTrack(bool next);
  // 0 the learner park, 1 to 10 the tracks in order.
  int GetPickedTrack() const { return currentTrack + 1; }
  void SetCars(int carIndex);
  void UnlockTrack();
  void BuySelectedTrack();
  void ShowLeads();
  void TrackIsPicked() { trackPicked = true; }
  void TrackNotPicked() { trackPicked = false; }
  // A run is being started: the picker takes no more steps.
  void Pick() { trackPicked = true; }

  // The location's name shown under the number.
  static std::string TrackTitle(int trackIndex);
  // "#" and the position's number, the learner park #000.
  static std::string TrackNumber(int track);
  // The diorama's texture of a car paint for a track's key id.
  static std::string DioramaTexturePath(const std::string& keyId, int colorNumber);

 private:
  void Show(bool animate);
  void Moved(int track, const char* cameraState);
  int Price() const;
  engine::Sequence SwitchLock();
};
