#pragma once
// The main menu's controller, present only in the menu scene. It opens the menu on the right
// panel (the main panel on the first opening and after a reset of progress, the car picker after
// a run), moves between the seven panels with a two-phase animated transition that also switches
// the panels' cameras, starts runs behind a loading screen, quits, and keeps the caps, postcard
// and level counters up to date.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine
class CarZoomView;

class MenuAnimController : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using AnimatorRef = engine::Ref<engine::Animator>;
  using TextRef = engine::Ref<engine::ui::Text>;

  enum class Panel : unsigned char { Main, Car, Zoom, Track, Achievements, Keys, Avatar };
  static constexpr int kPanelCount = 7;
  // What a transition does besides panels and cameras.
  enum class Extra : unsigned char { None, ZoomIn, ZoomOut };
  // One row of the transition table: the request, its sequence's name, the panels, which
  // cameras go off and on in the second phase (a panel's camera; the zoom panel has none).
  struct Transition {
    const char* request;
    const char* sequence;
    Panel source, target;
    int cameraOff, cameraOn;  // the panel whose camera goes off, on; -1 none
    Extra extra;
  };
  static const std::array<Transition, 12>& Transitions();

  static MenuAnimController* Instance;
  static bool firstShot;          // no menu scene opened yet in this process
  static bool resetProgressBack;  // the next opening follows a reset of progress

  static constexpr float kOutSeconds = 0.55f;
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr float kBackdropSeconds = 1.05f;  // real time
  static constexpr float kLoadSeconds = 1.5f;
  static constexpr float kExitSeconds = 2;
  static constexpr float kCurrencyCharWidth = 28, kCurrencyHeight = 70;

  bool menuToogles = false;  // a panel transition is under way
  int lastLevelMenu = 0;     // where the avatar panel returns: 0 main, 1 car, 2 track

  // Scene content: each panel's animator (a bool "opened") on the panel's own object, and each
  // panel's camera.
  AnimatorRef mainAnimator, carAnimator, trackAnimator, zoomAnimator, achAnimator, keysAnimator, charAnimator;
  ObjectRef mainCamera, pickCamera, trackCamera, achCamera, keysCamera, charCamera;
  engine::Ref<CarZoomView> cz;
  ObjectRef loadingScreen, loadingScreenBack;
  std::vector<TextRef> moneyText, postText, levelsText;

  // The balances last written to the counters.
  int shownMoney = 0;
  int shownPostcards = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Panel transitions.
  void GoToCarPicker();
  void GoBackCarPicker();
  void GoToCarPickerZoom();
  void GoBackCarPickerZoom();
  void GoToTrackPicker();
  void GoBackTrackPicker();
  void GoToKeys();
  void GoBackKeys();
  void GoToAchievements();
  void GoBackAchievements();
  void GoToMAchievements();
  void GoBackMAchievements();
  void ShowAch(bool isMain);
  void GoToCharPicker(int menuLevel);
  void GoBackCharPicker();

  // Run starts, each behind the loading screen.
  void GoToPlay();
  void GoToLearner();
  void GoToTutorial();
  bool loading() const { return loading_; }
  // Loads the scene at that build index at once.
  void GoToLevel(int level);

  void ShowLevelsInfo();
  // The games service's own leaderboards, or its sign-in.
  void ShowLeads();
  // Resets the player's progress and reopens the menu on its main panel.
  void ResetProgress();
  // Writes the score store's caps and postcard balances into the counters, each box 28 units
  // wide per digit and 70 high.
  void UpdateCurrency();
  // Quits after 2 s of game time; at once.
  void ExitGame();
  void QuitGame();
  // Pixels over the screen's dots per inch.
  static float SwipeDistance(float pixels);
  static void TiltToggle(bool control);
  // Whether an application with that package name is installed; a desktop has none.
  static bool CheckPackageAppIsPresent(const std::string& package);

  // The scene of a picked-track index: 1 to 10 the locations in track order; empty otherwise.
  static std::string TrackIndexToSceneName(int index);

  // The panel's animator and object, and its camera (null for the zoom panel).
  engine::Animator* PanelAnimator(Panel panel) const;
  engine::GameObject* PanelCamera(Panel panel) const;

 private:
  void Request(const Transition& t);
  engine::Sequence Move(Transition t);
  engine::Sequence HideBack();
  engine::Sequence LoadScene(std::string scene, bool zenOff);
  engine::Sequence ExitDelayed();
  void BeginLoad(std::string scene, bool zenOff);
  void ShowPanel(Panel panel, bool shown);
  bool loading_ = false;
};
