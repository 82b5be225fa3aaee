#pragma once
// The main menu's controller, present only in the menu scene: it opens the menu on the right
// panel, keeps the caps, postcard and level counters up to date, and starts runs (the picked
// track, the learner park, the tutorial) behind a loading screen.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class MenuAnimController : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  static MenuAnimController* Instance;
  // No menu scene has been opened yet in this process.
  static bool firstShot;

  static constexpr float kLoadSeconds = 1.5f;
  static constexpr float kCurrencyCharWidth = 28, kCurrencyHeight = 70;

  // Scene content.
  ObjectRef loadingScreen;
  std::vector<TextRef> moneyText, postText, levelsText;

  // The balances last written to the counters.
  int shownMoney = 0;
  int shownPostcards = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // Writes the score store's caps and postcard balances into the currency counters.
  void UpdateCurrency();

  // Run starts, each behind the loading screen.
  void GoToPlay();
  void GoToLearner();
  void GoToTutorial();
  bool loading() const { return loading_; }

  // The scene of a picked-track index: 1 to 10 the locations in track order; empty otherwise.
  static std::string TrackIndexToSceneName(int index);

 private:
  engine::Sequence LoadScene(std::string scene, bool zenOff);
  void BeginLoad(std::string scene, bool zenOff);
  bool loading_ = false;
};
