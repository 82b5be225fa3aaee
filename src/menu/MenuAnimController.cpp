/*
 * Moves the menu between its panels, fills its counters and loads the scenes that runs start in. A
 * Go method for a panel takes a row of the transition table, or builds one for the avatar panel,
 * and Request hands it to the Move sequence, which closes the source, waits, then swaps objects
 * and cameras. While menuToogles is set, further panel requests are dropped. Run starts take a
 * separate path through BeginLoad and LoadScene, guarded by loading_. The static flags outlive the
 * scene and tell Awake which panel to open on.
 */
#include "menu/MenuAnimController.h"

#include <array>

#include "car/CarMovement.h"
#include "catalogue/ScoresManager.h"
#include "engine/anim/animator.h"
#include "online/GPG.h"
#include "online/RemoteConfigManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/quit_request.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/MenuScreens.h"
#include "menu/TrackTweener.h"
#include "catalogue/CarsManager.h"
#include "run/LevelingManager.h"

MenuAnimController* MenuAnimController::Instance = nullptr;
bool MenuAnimController::firstShot = true;
bool MenuAnimController::resetProgressBack = false;

namespace {
using P = MenuAnimController::Panel;
using X = MenuAnimController::Extra;

constexpr std::array<const char*, 10> kLocationScenes = {
    "scene_desert_day", "scene_snow_day", "scene_forest_day", "scene_japan_day",  "scene_vietnam_day",
    "scene_france_day", "scene_mars_day", "scene_poland_day", "scene_mexico_day", "scene_ukraine_day"};
// Picked tracks count from 1, so 4 means the fourth entry above, scene_japan_day. Reordering the
// list means changing this number too.
constexpr int kJapanPick = 4;

constexpr int C(P p) { return static_cast<int>(p); }

// The Go methods address these rows by number, so moving or inserting a row means renumbering
// them. The two integers are panel values that select cameras, with -1 where none is switched:
// zooming in turns the car panel's camera off and turns no panel camera on.
constexpr std::array<MenuAnimController::Transition, 12> kTransitions = {{
    {"GoToCarPicker", "OpenCarDelayed", P::Main, P::Car, C(P::Main), C(P::Car), X::None},
    {"GoBackCarPicker", "CloseCarDelayed", P::Car, P::Main, C(P::Car), C(P::Main), X::None},
    {"GoToCarPickerZoom", "OpenZoomDelayed", P::Car, P::Zoom, C(P::Car), -1, X::ZoomIn},
    {"GoBackCarPickerZoom", "CloseZoomDelayed", P::Zoom, P::Car, -1, C(P::Car), X::ZoomOut},
    {"GoToTrackPicker", "OpenTrackDelayed", P::Car, P::Track, C(P::Car), C(P::Track), X::None},
    {"GoBackTrackPicker", "CloseTrackDelayed", P::Track, P::Car, C(P::Track), C(P::Car), X::None},
    {"GoToKeys", "OpenKeysDelayed", P::Car, P::Keys, C(P::Car), C(P::Keys), X::None},
    {"GoBackKeys", "CloseKeysDelayed", P::Keys, P::Car, C(P::Keys), C(P::Car), X::None},
    {"GoToAchievements", "OpenAchDelayed", P::Track, P::Achievements, C(P::Track), C(P::Achievements), X::None},
    {"GoBackAchievements", "CloseAchDelayed", P::Achievements, P::Track, C(P::Achievements), C(P::Track), X::None},
    {"GoToMAchievements", "OpenAchMDelayed", P::Main, P::Achievements, C(P::Main), C(P::Achievements), X::None},
    {"GoBackMAchievements", "CloseAchMDelayed", P::Achievements, P::Main, C(P::Achievements), C(P::Main), X::None},
}};

// The three panels the avatar panel opens from, by the menu level the content passes.
constexpr std::array<P, 3> kAvatarSources = {P::Main, P::Car, P::Track};

void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

// The box is resized with the text, so its width follows the number: 1250 has four characters and
// gets 4 * 28 = 112 by 70. A minus sign would count as a character too.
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

const std::array<MenuAnimController::Transition, 12>& MenuAnimController::Transitions() { return kTransitions; }

// The array must follow the order of the Panel enum, because the enum value is the index. The zoom
// animator therefore comes before the track one, unlike in the member declarations.
engine::Animator* MenuAnimController::PanelAnimator(Panel panel) const {
  const AnimatorRef* refs[kPanelCount] = {&mainAnimator, &carAnimator, &zoomAnimator, &trackAnimator,
                                          &achAnimator,  &keysAnimator, &charAnimator};
  return refs[static_cast<int>(panel)]->Get();
}

// Same enum order as in PanelAnimator. The null entry keeps the zoom panel's slot, so the later
// panels still line up with their cameras.
engine::GameObject* MenuAnimController::PanelCamera(Panel panel) const {
  const ObjectRef* refs[kPanelCount] = {&mainCamera, &pickCamera, nullptr, &trackCamera,
                                        &achCamera,  &keysCamera, &charCamera};
  const ObjectRef* ref = refs[static_cast<int>(panel)];
  return ref ? ref->Get() : nullptr;
}

// The object is activated before "opened" is set, so the animator is live when it receives the
// value. Hiding sets the value first and switches the object off at once, with no closing
// animation; Move does the animated closing itself.
void MenuAnimController::ShowPanel(Panel panel, bool shown) {
  engine::Animator* a = PanelAnimator(panel);
  if (!a) return;
  if (shown) a->gameObject()->SetActive(true);
  a->SetBool("opened", shown);
  if (!shown) a->gameObject()->SetActive(false);
}

// Each static flag is reset by the branch it selects, so a later opening in the same process falls
// through to the car picker unless a reset of progress was requested.
void MenuAnimController::Awake() {
  Instance = this;
  if (firstShot) {
    ShowPanel(Panel::Main, true);
    firstShot = false;
    engine::Time::SetTargetFrameRate(60);
  } else if (resetProgressBack) {
    ShowPanel(Panel::Main, true);
    resetProgressBack = false;
  } else {
    // Back from a run: the car picker, behind a backdrop for a moment of real time.
    ShowPanel(Panel::Main, false);
    // The backdrop goes up before the car panel is opened, so it covers the panel's opening.
    SetActive(loadingScreenBack.Get(), true);
    StartSequence("HideBack", HideBack());
    ShowPanel(Panel::Car, true);
    // No transition runs on this path, so the cameras are switched by hand to match the car
    // picker.
    SetActive(trackCamera.Get(), false);
    SetActive(pickCamera.Get(), true);
    SetActive(mainCamera.Get(), false);
  }
}

engine::Sequence MenuAnimController::HideBack() {
  co_await engine::WaitRealSeconds(kBackdropSeconds);
  SetActive(loadingScreenBack.Get(), false);
}

void MenuAnimController::OnEnable() { UpdateCurrency(); }

// The level is written here once, as 0 when there is no leveling manager; UpdateCurrency does not
// refresh it.
void MenuAnimController::Start() {
  const int level = LevelingManager::Instance ? LevelingManager::Instance->GetLevel() : 0;
  for (const TextRef& text : levelsText)
    if (engine::ui::Text* t = text.Get()) t->SetText(std::to_string(level));
}

// The test keeps a controller that is destroyed late from clearing the pointer to its successor.
void MenuAnimController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Every reference field of the class passes through the clone map here, so a newly added one needs
// its own entry. Plain values such as the shown balances need none.
void MenuAnimController::OnCloned(const engine::CloneMap& map) {
  for (AnimatorRef* r : {&mainAnimator, &carAnimator, &trackAnimator, &zoomAnimator, &achAnimator, &keysAnimator,
                         &charAnimator})
    map.Remap(*r);
  for (ObjectRef* r : {&mainCamera, &pickCamera, &trackCamera, &achCamera, &keysCamera, &charCamera,
                       &loadingScreen, &loadingScreenBack})
    map.Remap(*r);
  map.Remap(cz);
  for (auto* list : {&moneyText, &postText, &levelsText})
    for (TextRef& t : *list) map.Remap(t);
}

// --- panel transitions ---

void MenuAnimController::Request(const Transition& t) {
  if (menuToogles) return;  // dropped, not queued
  // Raised before the sequence starts, so a second request in the same frame is already refused.
  // Move lowers it.
  menuToogles = true;
  StartSequence(t.sequence, Move(t));
}

// The row is taken by value because the sequence outlives the call, and the avatar methods pass a
// temporary. Phase one plays the closing animation for 0.55 s; phase two hides the source,
// switches cameras and opens the target. For GoToKeys that is car panel and pickCamera off, then
// keys panel and keysCamera on.
engine::Sequence MenuAnimController::Move(Transition t) {
  if (engine::Animator* a = PanelAnimator(t.source)) a->SetBool("opened", false);
  co_await engine::WaitSeconds(kOutSeconds);
  // Looked up again rather than kept across the wait, since the object may have gone in the
  // meantime.
  if (engine::Animator* a = PanelAnimator(t.source)) a->gameObject()->SetActive(false);
  if (t.cameraOff >= 0) SetActive(PanelCamera(static_cast<Panel>(t.cameraOff)), false);
  ShowPanel(t.target, true);
  if (t.cameraOn >= 0) SetActive(PanelCamera(static_cast<Panel>(t.cameraOn)), true);
  if (CarZoomView* zoom = cz.Get()) {
    if (t.extra == Extra::ZoomIn) zoom->ZoomCar();
    if (t.extra == Extra::ZoomOut) zoom->ZoomOutCar();
  }
  // A new transition may start during the settling wait.
  menuToogles = false;
  co_await engine::WaitSeconds(kSettleSeconds);
}

void MenuAnimController::GoToCarPicker() { Request(kTransitions[0]); }
void MenuAnimController::GoBackCarPicker() { Request(kTransitions[1]); }
void MenuAnimController::GoToCarPickerZoom() { Request(kTransitions[2]); }
void MenuAnimController::GoBackCarPickerZoom() { Request(kTransitions[3]); }
// The flag is tested here as well as in Request, so a request about to be dropped does not rebuild
// the dioramas.
void MenuAnimController::GoToTrackPicker() {
  // The dioramas are rebuilt on every opening, so they show the car and paint chosen last.
  if (!menuToogles && TrackTweener::Instance && CarsManager::Instance)
    TrackTweener::Instance->SetCars(CarsManager::Instance->currentCarIndex);
  Request(kTransitions[4]);
}
void MenuAnimController::GoBackTrackPicker() { Request(kTransitions[5]); }
void MenuAnimController::GoToKeys() { Request(kTransitions[6]); }
void MenuAnimController::GoBackKeys() { Request(kTransitions[7]); }
void MenuAnimController::GoToAchievements() { Request(kTransitions[8]); }
void MenuAnimController::GoBackAchievements() { Request(kTransitions[9]); }
void MenuAnimController::GoToMAchievements() { Request(kTransitions[10]); }
void MenuAnimController::GoBackMAchievements() { Request(kTransitions[11]); }
void MenuAnimController::ShowAch(bool isMain) { isMain ? GoToMAchievements() : GoToAchievements(); }

void MenuAnimController::GoToCharPicker(int menuLevel) {
  if (menuLevel < 0 || menuLevel >= static_cast<int>(kAvatarSources.size())) {
    engine::Log::Warning("MenuAnimController: no panel ", menuLevel, " opens the avatar panel");
    return;
  }
  // Checked before lastLevelMenu is written; otherwise a dropped request would change the panel
  // that the avatar panel returns to.
  if (menuToogles) return;
  lastLevelMenu = menuLevel;
  const P source = kAvatarSources[static_cast<size_t>(menuLevel)];
  Request({"GoToCharPicker", "OpenCharDelayed", source, P::Avatar, C(source), C(P::Avatar), X::None});
}

void MenuAnimController::GoBackCharPicker() {
  // lastLevelMenu is a public field, so it is clamped before it serves as an index: 5 would become
  // 2, the track panel.
  const P target = kAvatarSources[static_cast<size_t>(std::clamp(lastLevelMenu, 0, 2))];
  Request({"GoBackCharPicker", "CloseCharDelayed", P::Avatar, target, C(P::Avatar), C(target), X::None});
}

// --- run starts ---

std::string MenuAnimController::TrackIndexToSceneName(int index) {
  // Index 1 gives scene_desert_day and 10 gives scene_ukraine_day. Index 0 yields an empty name
  // here, which is why GoToPlay handles the learner park beforehand.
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
  // An empty name stops here, before BeginLoad sets loading_, so the player can still start
  // another run.
  if (scene.empty()) {
    engine::Log::Warning("MenuAnimController: no scene for picked track ", picked);
    return;
  }
  BeginLoad(std::move(scene), false);
}

void MenuAnimController::GoToLearner() { BeginLoad("learner_park_scene", true); }
void MenuAnimController::GoToTutorial() { BeginLoad("tutorial_scene", true); }

// Nothing in this class lowers loading_ again; the controller of the next menu scene begins with
// its own false.
void MenuAnimController::BeginLoad(std::string scene, bool zenOff) {
  if (loading_) return;  // one run start per menu visit
  loading_ = true;
  StartSequence("LoadLevel", LoadScene(std::move(scene), zenOff));
}

// The scene name is held by value, so it survives the wait. The cover is shown first and stays up
// for 1.5 s before the load begins.
engine::Sequence MenuAnimController::LoadScene(std::string scene, bool zenOff) {
  if (engine::GameObject* cover = loadingScreen.Get()) cover->SetActive(true);
  // Both the live flag and the stored setting are cleared. Runs on the ten picked locations pass
  // false and leave zen mode as it is.
  if (zenOff) {
    ScoresManager::isZenMode = false;
    engine::Prefs::SetInt(ScoresManager::kZenModeKey, 0);
  }
  co_await engine::WaitSeconds(kLoadSeconds);
  engine::SceneManager::LoadScene(scene);
}

// Bypasses loading_, the cover and the wait, and leaves the zen setting alone.
void MenuAnimController::GoToLevel(int level) {
  if (!engine::SceneManager::LoadScene(level)) engine::Log::Warning("MenuAnimController: no scene at ", level);
}

// --- the rest ---

void MenuAnimController::ShowLevelsInfo() {
  if (LevelingManager::Instance) LevelingManager::Instance->ShowInfo();
}

void MenuAnimController::ShowLeads() {
  if (GPG::Instance) GPG::Instance->Leads();
}

void MenuAnimController::ResetProgress() {
  // Set first: when the reset is refused (a cloud save under way) no menu is loaded, and the
  // flag waits for the next opening, which then shows the main panel.
  resetProgressBack = true;
  if (GPG::Instance) GPG::Instance->ResetProgress();
}

// Without a score store the counters and the remembered balances keep their previous values.
void MenuAnimController::UpdateCurrency() {
  if (!ScoresManager::Instance) return;
  shownMoney = ScoresManager::Instance->GetMoney();
  shownPostcards = ScoresManager::Instance->GetPostcards();
  for (const TextRef& text : moneyText) WriteCounter(text, shownMoney);
  for (const TextRef& text : postText) WriteCounter(text, shownPostcards);
}

void MenuAnimController::ExitGame() { StartSequence("ExitDelayed", ExitDelayed()); }

engine::Sequence MenuAnimController::ExitDelayed() {
  co_await engine::WaitSeconds(kExitSeconds);
  QuitGame();
}

void MenuAnimController::QuitGame() { engine::QuitRequest::Request(); }

// The result is in inches, so a swipe measures the same on screens of different density: 320
// pixels at 160 dots per inch give 2.
float MenuAnimController::SwipeDistance(float pixels) { return pixels / engine::Screen::dpi(); }

// Sets the static flag that CarMovement owns; nothing is stored here.
void MenuAnimController::TiltToggle(bool control) { CarMovement::tiltControl = control; }

bool MenuAnimController::CheckPackageAppIsPresent(const std::string&) { return false; }
