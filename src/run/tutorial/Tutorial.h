#pragma once
// The first-run hints of a location scene: whether the steering and brake panels were completed,
// and the roadside hint signs over each kind of stop, shown until the player has used that kind.
// Everything it remembers lives in the store, so it lasts across runs and application starts.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class Tutorial : public engine::Component {
 public:
  using HintList = std::vector<engine::Ref<engine::GameObject>>;

  static Tutorial* Instance;
  static constexpr const char* kSteeringKey = "steeringTut";
  static constexpr const char* kBrakesKey = "brakesTut";
  static constexpr int kRoadHints = 6;

  // Only the first two entries of each list are used (one per side of the road).
  HintList tutorialGasBig, tutorialGasMedium, tutorialGasSmall, tutorialDonut, tutorialService, tutorialJunkyard;
  bool steeringDone = false;
  bool brakesDone = false;
  bool showRoadTuts = true;
  bool saveRoadTuts = true;

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  bool SteeringFirst() const { return !steeringDone; }
  bool BrakesFirst() const { return !brakesDone; }
  void SteeringSeen();
  void BrakesSeen();
  // At every run reset: each roadside hint shown until its stop kind has been used.
  void ResetTutorial();
  // The car used a stop: 1-3 fuel at section difficulty 0-2, 4 doughnut, 5 service, 6 junkyard.
  void TutSeen(int index);

  // "seenTut1" ... "seenTut6".
  static std::string SeenKey(int index);
  // A start panel is done: the run goes on, unless the player has paused it meanwhile.
  static void ResumeRun();

 private:
  std::array<HintList*, kRoadHints> Lists();
};
