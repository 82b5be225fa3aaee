#pragma once
// The player's levels and their three current challenges, long-lived from boot. Events of a run
// are counted here against the challenges in play; the level panel presents finished challenges
// and raises the level once all three have been shown. The progress is kept under
// "currentPlayerLevel" and is the level piece of the cloud save. The manager's object also
// carries the free-car window and the level info window.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "run/ChallengeData.h"

namespace engine::ui {
class Text;
}
class LevelingUI;
class LevelingInfo;
class PlayerPresenter;

class LevelingManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  static LevelingManager* Instance;
  static constexpr int kMaxLevel = 20;
  static constexpr const char* kProgressKey = "currentPlayerLevel";
  static constexpr const char* kDefaultProgress = "0;0;0;0;0;0;0";

  int currentLevel = 0;
  ChallengeType challenge1 = ChallengeType::None, challenge2 = ChallengeType::None,
                challenge3 = ChallengeType::None;
  int challenge1Max = 0, challenge2Max = 0, challenge3Max = 0;
  int challenge1Level = 0, challenge2Level = 0, challenge3Level = 0;
  int challenge1Car = 0, challenge2Car = 0, challenge3Car = 0;
  float challenge1Value = 0, challenge2Value = 0, challenge3Value = 0;
  bool challenge1Done = false, challenge2Done = false, challenge3Done = false;
  bool challenge1Shown = false, challenge2Shown = false, challenge3Shown = false;

  std::vector<std::array<ChallengeData, 3>> levels;
  std::vector<std::array<std::string, 3>> challengeDescriptions;
  std::string challenge1Descr, challenge2Descr, challenge3Descr;

  // The free-car window.
  ObjectRef carCanvas, car1Panel, car2Panel, car3Panel, car4Panel, car5Panel;
  TextRef carTitle, carDescr;
  // The level info window, with the player's profile view beside the level.
  ObjectRef infoCanvas, info1Panel, info2Panel, info3Panel, info4Panel, info5Panel;
  TextRef infoTitle, infoDescr, infoChall1Descr, infoChall2Descr, infoChall3Descr;
  ObjectRef chall1IconDone, chall2IconDone, chall3IconDone;
  engine::Ref<PlayerPresenter> playerPresenter;

  LevelingManager();
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void LoadProgress();
  void SaveProgress() const;
  void LoadLevel(int level);
  int GetLevel() const { return currentLevel; }
  // The short title of slot `challenge` (0..2) of the current level; empty past the last level.
  std::string ChallengeDescription(int challenge) const;
  // Counts `value` towards the first current challenge of this type, when it is open and its
  // track and car filters hold: added when `addIt`, else the larger value is kept (a drift
  // challenge always takes the new value). Reaching the target marks it done, capped there.
  void ReportProgress(ChallengeType challenge, float value, bool addIt);
  // True while the third challenge is learning to drive and not yet done.
  bool IsLearner() const;
  std::string GetProgress() const;
  // Merges the cloud's level piece: a higher level wins whole, the same level keeps the larger
  // value per challenge, a lower one changes nothing.
  void ParseProgress(const std::string& levelTxt);
  std::string ResetProgress();
  void ClearLevel();

  // The line a panel shows for slot `slot` (0..2): the title and, for counted challenges, the
  // progress in bold.
  std::string ChallengeLine(int slot) const;

  void ShowProgress(LevelingUI* lvlui);
  void ShowProgress(LevelingInfo* lvlui);
  void ShowFinal(LevelingUI* lvlui);
  void ShowInfo();
  void HideInfo();
  bool LevelingManagerOpened() const;
  void NextAvatar();
  void PreviousAvatar();
  void OpenPlayerNameInput();

  static bool IsPoliceCar(int carIndex);

 private:
  struct Slot {
    ChallengeType* type;
    int* max;
    int* level;
    int* car;
    float* value;
    bool* done;
    bool* shown;
    std::string* descr;
  };
  Slot SlotAt(int k);
  const Slot SlotAt(int k) const { return const_cast<LevelingManager*>(this)->SlotAt(k); }
  bool AllShown() const { return challenge1Shown && challenge2Shown && challenge3Shown; }
  void RaiseLevel();
  engine::Sequence Stamp(engine::Ref<LevelingUI> panel, int slot);
  engine::Sequence LevelUp(engine::Ref<LevelingUI> panel);
};
