#pragma once
// The voice that comments on a run: a bump, a crash, a refuel, a new record, the police, a town's
// welcome. Callers ask for a situation by number; one line of that situation is picked at random
// and shown (its clip played, when it has one) after a delay in game time, then cleared 3 s of
// game time later. One gate serves every request: while the comments are off, or within 3 s of
// real time of the last accepted request, a request is dropped and never replayed.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "run/SubtitleSet.h"

namespace engine {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

// The situations, by their index into `allSubs`.
enum class SubtitleSituation : int {
  Bump = 0,
  Crash = 1,
  Refuel = 2,
  Repair = 3,
  CloseCall = 4,
  Narrow = 5,
  Welcome = 6,
  OutOfFuel = 7,
  Doughnut = 8,
  PoliceNoDoughnut = 9,
  PoliceDoughnut = 10,
  Record = 11,
  MissedStop = 12,
  Junkyard = 13,
};

class SubtitleManager : public engine::Component {
 public:
  static constexpr int kSituationCount = 14;
  static constexpr float kGateSeconds = 3;   // real time between accepted requests
  static constexpr float kHideSeconds = 3;   // game time a line stays
  static constexpr float kWelcomeDelay = 1;  // game time before a welcome line
  static constexpr float kReverbZoneMix = 0.8f;
  // The cars whose runs have no comments, whatever the setting says.
  static constexpr std::array<int, 2> kSilentCars = {56, 88};
  static constexpr const char* kSettingKey = "subtitlesOn";

  static SubtitleManager* Instance;
  // Comments are played; set again from the setting (and the car) whenever a scene opens.
  static bool subtitlesOn;

  std::vector<SubtitleSet> allSubs;  // one per situation (scene content)
  engine::Ref<engine::ui::Text> subtitles;
  float lastShow = 0;  // real time of the last accepted request
  engine::Ref<engine::AudioSource> subAS;

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Asks for a random line of situation `index` after `delay` seconds of game time.
  void ShowSubtitle(int index, float delay);
  // Asks for the welcome line of a town; the name may hold line breaks.
  void ShowWelcome(const std::string& townName);

  // The text on screen now (empty when none).
  const std::string& shownText() const;

 private:
  bool Accept();
  engine::Sequence Line(int index, float delay);
  engine::Sequence Welcome(std::string townName);
  engine::Sequence Hide();
  void Show(int index, const std::string& text);
  void Play(const Subtitle& line);
  const SubtitleSet* Set(int index) const;
  // Kept between lines so that showing one allocates nothing once they have grown.
  std::string welcomeText_;
  std::string loggedText_;
};
