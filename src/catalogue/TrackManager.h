#pragma once
// The track catalogue, long-lived from boot: which of the ten locations the player owns, their
// prices in postcards and the current track (-1 is the learner park, always open). It keeps the
// guarded "tracksUnlocked" and "currentTrack" in the store.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SaveKeys.h"
#include "engine/core/component.h"

class TrackManager : public engine::Component {
 public:
  static TrackManager* Instance;

  static constexpr int kLearnerPark = -1;
  static constexpr int kDefaultTracksCount = 10;
  static constexpr std::string_view kUnlockKey = "tracksUnlocked";
  static constexpr std::string_view kCurrentTrackKey = "currentTrack";
  static constexpr std::string_view kDefaultUnlockText = "1;0;0;0;0";
  static constexpr std::string_view hashKey = savekeys::kTracksDigestKey;

  int currentTrackIndex = 0;
  std::vector<bool> tracksUnlocked;
  std::array<int, 11> trackPrice = {0, 25, 50, 100, 100, 100, 100, 100, 100, 100, 100};
  int tracksCount = kDefaultTracksCount;

  void Awake() override;
  void OnDestroy() override;

  int GetTrack() const { return currentTrackIndex; }
  void SetTrack(int track);
  int GetTrackPrice(int track) const;
  bool TrackUnlocked(int track) const;
  void UnlockTrack(int track);

  // Cloud pieces.
  std::string TracksSaveGet() const;
  void TracksSaveParse(std::string_view text);
  std::string TracksReset();

  // Loads the saved state; run when the manager wakes.
  void LoadSaved();
  std::string UnlockText() const;

 private:
  bool ValidTrack(int track) const { return track >= 0 && track < tracksCount; }
  void ResetOwnership();
  void WriteUnlocks();
};
