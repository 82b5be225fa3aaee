#include "menu/MenuAnimController.h"

#include <array>

#include "catalogue/ScoresManager.h"
#include "online/RemoteConfigManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/TrackTweener.h"
#include "run/LevelingManager.h"

MenuAnimController* MenuAnimController::Instance = nullptr;
bool MenuAnimController::firstShot = true;

namespace {
constexpr std::array<const char*, 10> kLocationScenes = {
    "scene_desert_day", "scene_snow_day", "scene_forest_day", "scene_japan_day",  "scene_vietnam_day",
    "scene_france_day", "scene_mars_day", "scene_poland_day", "scene_mexico_day", "scene_ukraine_day"};
constexpr int kJapanPick = 4;

void WriteCounter(const MenuAnimController::TextRef& text, int value) {
  engine::ui::Text* t = text.Get();
  if (!t) return;
  std::string digits = std::to_string(value);
  t->SetText(digits);
  if (auto* rect = t->GetComponent<engine::ui::RectTransform>()) {
    rect->SetSizeDelta({MenuAnimController::kCurrencyCharWidth * static_cast<float>(digits.size()),
                        MenuAnimController::kCurrencyHeight});
  }
}
}  // namespace

void MenuAnimController::Awake() {
  Instance = this;
  if (firstShot) {
    firstShot = false;
    engine::Time::SetTargetFrameRate(60);
  }
}

void MenuAnimController::OnEnable() { UpdateCurrency(); }

void MenuAnimController::Start() {
  const int level = LevelingManager::Instance ? LevelingManager::Instance->GetLevel() : 0;
  for (const TextRef& text : levelsText)
    if (engine::ui::Text* t = text.Get()) t->SetText(std::to_string(level));
}

void MenuAnimController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MenuAnimController::UpdateCurrency() {
  if (!ScoresManager::Instance) return;
  shownMoney = ScoresManager::Instance->GetMoney();
  shownPostcards = ScoresManager::Instance->GetPostcards();
  for (const TextRef& text : moneyText) WriteCounter(text, shownMoney);
  for (const TextRef& text : postText) WriteCounter(text, shownPostcards);
}

std::string MenuAnimController::TrackIndexToSceneName(int index) {
  if (index < 1 || index > static_cast<int>(kLocationScenes.size())) return {};
  if (index == kJapanPick) {
    // The Japan track may be swapped for a seasonal scene by the remote configuration.
    return RemoteConfigs::SeasonalSceneName("dodidire");
  }
  return kLocationScenes[static_cast<size_t>(index - 1)];
}

void MenuAnimController::GoToPlay() {
  // The picked track is read before the wait, so a change during the loading screen is ignored.
  const int picked = TrackTweener::Instance ? TrackTweener::Instance->GetPickedTrack() : 1;
  if (TrackTweener::Instance) TrackTweener::Instance->Pick();
  if (picked == 0) {
    BeginLoad("learner_park_scene", true);
    return;
  }
  std::string scene = TrackIndexToSceneName(picked);
  if (scene.empty()) {
    engine::Log::Warning("MenuAnimController: no scene for picked track ", picked);
    return;
  }
  BeginLoad(std::move(scene), false);
}

void MenuAnimController::GoToLearner() { BeginLoad("learner_park_scene", true); }
void MenuAnimController::GoToTutorial() { BeginLoad("tutorial_scene", true); }

void MenuAnimController::BeginLoad(std::string scene, bool zenOff) {
  if (loading_) return;  // one run start per menu visit
  loading_ = true;
  StartSequence("LoadLevel", LoadScene(std::move(scene), zenOff));
}

engine::Sequence MenuAnimController::LoadScene(std::string scene, bool zenOff) {
  if (engine::GameObject* cover = loadingScreen.Get()) cover->SetActive(true);
  if (zenOff) {
    ScoresManager::isZenMode = false;
    engine::Prefs::SetInt(ScoresManager::kZenModeKey, 0);
  }
  co_await engine::WaitSeconds(kLoadSeconds);
  engine::SceneManager::LoadScene(scene);
}
