#pragma once
// The menu's gamepad and Escape-key router: each action of the "MenuActions" map becomes a press
// of one of the menu's buttons, found by its object name, or a direct call into the open wall or
// window. Every handler is a list of rules tried in order; the first that applies acts and the
// handler ends. Open dialogs come first, so they take precedence over the panel behind them, and
// a short repeat guard keeps one stick movement from stepping a picker twice.
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "menu/MenuInputActions.h"

namespace engine {
class GameObject;
class CallbackContext;
}  // namespace engine

class MainMenuController : public engine::Component {
 public:
  static MainMenuController* Instance;

  // What a rule asks of the scene before it applies. Names are the rule's `names`.
  enum class When : unsigned char {
    Always,
    Present,         // the first name is present
    AnyPresent,      // any of the names is present
    LevelInfoOpen,   // the level info window is shown
    KeyWallOpen,     // a key wall is active
    AvatarWallOpen,  // an avatar wall is active and none of the names is present
    LeaderboardOpen,
    LeaderboardOrPresent,  // the leaderboard list is open or the first name is present
    ModalFails,            // a dialog's button is present
    ModalPresent,          // the modal check passes and the first name is present
    UpgradeRow,            // the upgrade-row check passes
    NoDialogShown,         // neither the exit dialog nor the consent dialog is active
    ColorRow,              // the first colour button is present and the repeat gap has passed
  };
  // What a rule does once it applies.
  enum class Act : unsigned char {
    Nothing,
    Press,          // the target's button, as a tap (interactable or not unless the rule says)
    PressAnimated,  // the same, with the button's fake press when it has one
    Flip,           // the target's toggle
    HideLevelInfo,
    PrevAvatar,
    NextAvatar,
    ShowKey,
    PrevKey,
    NextKey,
    PageUpKey,
    PageDownKey,
    PickPhoto,
    PrevPhoto,
    NextPhoto,
    PageUpPhoto,
    PageDownPhoto,
    OpenPlayerNameInput,
    PrevMapScores,
    NextMapScores,
    PrevPageScores,
    NextPageScores,
    ToggleCoolness,
    ColorLeft,
    ColorRight,
    RowUp,
    RowDown,
    Downgrade,
    Upgrade,
    OpenExitDialog,
  };
  struct Rule {
    When when = When::Always;
    std::array<std::string_view, 4> names{};
    Act act = Act::Nothing;
    std::string_view target{};
    bool guarded = false;       // only past the repeat gap; a blocked rule lets the next one try
    // Press only an interactable button; a greyed-out one ends the handler. The router never
    // presses what a tap could not, so every rule of the menu keeps this set.
    bool interactable = true;
  };

  // Scene content: the exit dialog and the privacy-consent dialog.
  engine::Ref<engine::GameObject> exitObj, consentObj;

  float threshhold = 0;   // game time of the last press that passed the repeat guard
  float delay = 0.05f;    // the repeat guard's gap
  int currentUpdate = 0;  // the garage's selected upgrade row: 0 speed, 1 acceleration, 2 grip
  float scrollValue = 0;  // the stick's vertical value, as last reported

  std::unique_ptr<MenuInputActions> inputActions;

  MainMenuController();
  ~MainMenuController() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void MenuConfirm();
  void MenuBack();
  void MenuReset();
  void MenuView();
  void LeftArrow();
  void RightArrow();
  void UpArrow();
  void DownArrow();
  void LeftBack();
  void RightBack();
  void LeftTrigger();
  void RightTrigger() {}
  void Options();
  // From scene content: the garage's minus button.
  void ButtonMinus();

  // Feedback hooks the menu's components call; this game gives no vibration.
  void ErrorVibration() {}
  void SwipeVibration() {}
  void SceneVibration() {}
  void SceneVibrationDelay() {}
  void SceneVibrationDouble() {}

  // The rules of each handler, in the order they are tried.
  static std::span<const Rule> RulesOf(std::string_view action);

 private:
  void Run(std::span<const Rule> rules);
  bool Applies(const Rule& rule) const;
  void Do(const Rule& rule);
  bool GapPassed() const;
  bool ModalPasses() const;
  bool UpgradeRowPasses() const;
  void PressColor(int step);
  void MoveRow(int step);
  void Subscribe();
};
