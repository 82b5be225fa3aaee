#pragma once
// The player's levels and their three current challenges, long-lived from boot. Events of a run
// are counted here against the challenges in play. The challenge table, the stored progress and
// the level-up arrive with the run screens; until then the slots hold no challenge and reports
// find nothing to count.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "run/ChallengeData.h"

class LevelingManager : public engine::Component {
 public:
  static LevelingManager* Instance;
  static constexpr int kMaxLevel = 20;

  int currentLevel = 0;
  ChallengeType challenge1 = ChallengeType::None, challenge2 = ChallengeType::None,
                challenge3 = ChallengeType::None;
  int challenge1Max = 0, challenge2Max = 0, challenge3Max = 0;
  int challenge1Level = 0, challenge2Level = 0, challenge3Level = 0;
  int challenge1Car = 0, challenge2Car = 0, challenge3Car = 0;
  float challenge1Value = 0, challenge2Value = 0, challenge3Value = 0;
  bool challenge1Done = false, challenge2Done = false, challenge3Done = false;

  void Awake() override;
  void OnDestroy() override;

  int GetLevel() const { return currentLevel; }
  // Counts `value` towards the first current challenge of this type, when it is open and its
  // track and car filters hold: added when `addIt`, else the larger value is kept (a drift
  // challenge always takes the new value). Reaching the target marks it done, capped there.
  void ReportProgress(ChallengeType challenge, float value, bool addIt);
  // True while the third challenge is learning to drive and not yet done.
  bool IsLearner() const;

  static bool IsPoliceCar(int carIndex);

  // The level piece of the cloud save (LevelingProgress.cpp): the level, the three values with two
  // decimals and the three done flags, joined with ";".
  std::string GetProgress() const;
  // Merges a cloud level piece: a higher cloud level is taken whole, the same level keeps the
  // larger value per slot, a lower one changes nothing. Malformed pieces change nothing.
  void ParseProgress(std::string_view levelTxt);
  // Level 0 with nothing done; returns the reset piece.
  std::string ResetProgress();
};
