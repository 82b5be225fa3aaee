#pragma once
// The run screen's controller, one per location scene (absent in the menu). It draws the heads-up
// display the car controller feeds (fuel, damage, brake and record bars, the distance counter, the
// drift multiplier, the powerup, doughnut and police icons, the touch steering panels and their hit
// tests, the town intro and the achievement notice), and holds the pause menu, the revive offer,
// the results screen and the tutorial's end panel. It decides nothing about the run itself: the car
// controller pushes values into it and its buttons call back into the car controller.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
struct ScoreData;

class SideAlerts;
class NextPlayerController;
class LeaderboardView;

class IngameController : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using RectRef = engine::Ref<engine::ui::RectTransform>;
  using TextRef = engine::Ref<engine::ui::Text>;
  using ImageRef = engine::Ref<engine::ui::Image>;

  static IngameController* Instance;
  // The rate prompt was shown in this application run.
  static bool rateSeenGlobal;

  static constexpr float kBarHeight = 100;
  static constexpr const char* kRateSeenKey = "seenRateScreen";
  static constexpr const char* kTriedZenKey = "triedZenMode";
  // The game's own page in the application store (configuration).
  static constexpr const char* kStorePage = "https://kalvero.example/store";

  // --- heads-up display (scene content) ---
  ObjectRef pauseMenu;
  TextRef distanceText;
  RectRef fuelBar, recordBar, damageBar;  // the width shows the value
  ImageRef brakesBar;                     // filled 0..1
  ObjectRef brakesPanel, fuelPanel, damagePanel, recordPanel;
  TextRef driftMulti;
  std::array<ObjectRef, 6> powerupIcons;  // destruction, more caps, slower car, double distance, no traffic, magnet
  ObjectRef donutIcon, policeLights, brakeIcon;
  ImageRef reserveAnim;                   // the fuel reserve lamp
  ObjectRef fuelLAnim, fuelRAnim;         // the fuel-station side alerts
  ObjectRef townAnim;                     // the town-name intro
  ObjectRef loadingScreen;                // the cover shown while the scene opens
  ObjectRef blockScreen;                  // lies over the display once a run has ended
  ObjectRef zenIcon;
  TextRef achText;                        // its parent is the achievement notice
  std::array<ObjectRef, 2> steerPanel;
  std::array<RectRef, 2> steerLeftArrow, steerRightArrow, steerBrake;
  RectRef steerDrift;
  // The rival to overtake (absent in the tutorial and the learner park): fed the distance each frame.
  engine::Ref<NextPlayerController> nextPlayerController;
  // The results' leaderboard of the rivals passed (absent where the tracker is).
  engine::Ref<LeaderboardView> leaderboard;
  engine::Color reserveOnColor{1, 0.25f, 0.2f, 1};
  engine::Color reserveOffColor{0.35f, 0.3f, 0.3f, 1};

  // --- revive offer, results and tutorial end (scene content) ---
  ObjectRef reviveScreen, reviveZenScreen;  // the first carries the revive panel
  ObjectRef finalMenu, tutFinalMenu, loadingScreenMain;
  ObjectRef bonusBox;                       // the doubled-reward box
  ObjectRef rateIt, zenInfo;                // the rate prompt and the zen suggestion
  TextRef distanceTextFinal;                // the run's score
  TextRef moneyTextFinal, postTextFinal;    // the rising "+" texts of the count-ups
  TextRef moneyTextTotal, postTextTotal;    // the player's balances
  TextRef moneyBonus, postsBonus;           // the amounts in the doubled-reward box
  // Caps earned, postcards earned, doughnuts, refuels, repairs.
  std::array<TextRef, 5> statsTxts;
  TextRef recordText;                       // the track's best score
  ObjectRef recordLabel, scoreLabel;        // one of the two is shown over the score
  ObjectRef restartButton, shareButton, mainMenuButton;
  ObjectRef restartTutorialButton, nextTutorialButton, menuTutorialButton;

  // --- run state ---
  float currentRecord = 0;   // the track's best score, raised after each run
  bool reachedRecord = false;
  int steerType = 0;         // index of the active steering panel
  float locTime = 0;         // game seconds spent in this scene (reset by the rate prompt)
  bool rateSeen = false;     // the player accepted the rate prompt once, or it was shown here
  bool triedZen = false;     // the zen suggestion was shown, or zen mode was switched in a run
  std::vector<int> currentRecords;  // the scores of this scene's last runs, oldest first
  float lastScoreUpload = -50;      // game clock at the last upload

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- fed by the car controller ---
  void SetFuelBar(float fuelX);
  void UpdateDistance(float distance);
  void SetBrakesBar(float value);
  void ShowBrake();
  void FuelAlmostEmpty();
  void Refueled();
  void FuelAnimationOff();
  // The big stops' side alerts (`right`: the road's right-hand side), kept by `sideAlerts`.
  engine::Ref<SideAlerts> sideAlerts;
  void FuelAnimation(bool right);
  void ServiceAnimation(bool right);
  void SpecialAnimation(bool right);
  void PoliceAnimation(bool right);
  void SetDamageBar(int value);
  void SetDriftMulti(float value);
  void ShowShield(bool show, int index);
  void HideShieldAll();
  void ShowDonut(bool show);
  void ShowPolice(bool show);
  void SetSteerPanel(int type);
  bool GetLeftSteer(float x, float y) const;
  bool GetRightSteer(float x, float y) const;
  bool GetBrakeSteer(float x, float y) const;
  bool GetDriftSteer(float x, float y) const;
  void ResetDistance();
  void Block();
  void ShowPauseMenu(bool isPaused);
  void ShowAchievement(const std::string& text);

  // --- the pause controls and the zen toggle ---
  void PauseGame(bool pause);
  void SetTriedZen(bool value);

  // --- revive offer ---
  void ShowRevive();
  void BuyRevive();
  void BuyRevivePosts();
  void ZenRevive();
  void CancelRevive();
  bool reviveOfferOpen() const { return reviveOpen_; }

  // --- results and leaving ---
  void ShowScore(int distance, int money, float delay, bool record, const std::string& track);
  void ShowButtons();
  void RateAccept();
  void ShowTutorial(float delay);
  void TutorialPassed(bool passed);
  void RestartLevel();
  void RestartTutorial();
  void NextTutorial();
  void LoadMain();

  // Postcards a run earns: one for the first town and one more every three sections after it.
  static int PostcardsFor(int roadDiff);
  // Caps for passing `passed` rivals in a run, before the doubling.
  static int RivalBonus(int passed);
  // The distance counter's text: whole units, at least three digits.
  static std::string DistanceText(float distance);

 private:
  // The tutorial stage being played is its last.
  static bool TutorialFinalStage();
  engine::Sequence HideLoadingScreen();
  engine::Sequence TownIntro(bool showTown);
  engine::Sequence HideBrakeIcon();
  engine::Sequence ReserveBlink();
  engine::Sequence RevealResults(float delay);
  engine::Sequence CapsCountUp(int amount, int total, float delay, int score);
  engine::Sequence PostsCountUp(int amount, int total, float delay);
  engine::Sequence RevealTutorial(float delay);
  engine::Sequence LoadMainSequence();
  void OnApplicationPause();
  void CloseReviveOffer();
  void SetBarWidth(const RectRef& bar, float width);
  void RatePromptTest(int score);
  void ZenSuggestion(int score);
  ScoreData ScoreRecord(int score) const;
  void UploadScore(const ScoreData& record);

  bool reviveOpen_ = false;   // an offer is on screen and no choice has been made
  bool leaving_ = false;      // the way back to the menu has begun
  int pauseListener_ = 0;
};
