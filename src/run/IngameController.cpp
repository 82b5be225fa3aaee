#include "run/IngameController.h"

#include <algorithm>
#include <cmath>

#include "car/CarMovement.h"
#include <chrono>

#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "online/DatabaseManager.h"
#include "online/GPG.h"
#include "online/NextPlayerController.h"
#include "run/ChallengeData.h"
#include "run/LevelingManager.h"
#include "run/SideAlerts.h"

IngameController* IngameController::Instance = nullptr;

namespace {
constexpr float kFuelBarScale = 7, kFuelBarMin = 40, kFuelBarMax = 700;
constexpr float kRecordBarMin = 40, kRecordBarMax = 600;
constexpr float kDamageBarStep = 60, kDamageBarMin = 40, kDamageBarMax = 600;

void Show(const IngameController::ObjectRef& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

void SetText(const IngameController::TextRef& text, std::string value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(std::move(value));
}

bool Inside(const IngameController::RectRef& area, float x, float y) {
  const engine::ui::RectTransform* r = area.Get();
  return r && r->gameObject()->activeInHierarchy() && r->ContainsScreenPoint({x, y});
}

// The finished run as the leaderboard records it: the profile, the level, the score, now in UTC,
// the track, the car with its paint and its coolness look.
ScoreData FinishedRun(int score) {
  ScoreData r;
  if (const PlayerManager* player = PlayerManager::Instance) {
    r.user_id = player->playerId;
    r.user_nickname = player->playerName;
    r.user_avatar_id = player->playerAvatarIndex;
  }
  r.user_level = LevelingManager::Instance ? LevelingManager::Instance->currentLevel : 0;
  r.user_score = score;
  r.score_date = packed_date::Pack(std::chrono::system_clock::now(), packed_date::Kind::Utc);
  r.map_id = TrackManager::Instance ? TrackManager::Instance->currentTrackIndex : -1;
  if (const CarsManager* cars = CarsManager::Instance) {
    r.car_id = cars->currentCarIndex;
    r.car_color_id = cars->currentCarColor;
  }
  r.car_cool_on = engine::Prefs::GetInt("isCoolOrNot" + std::to_string(r.car_id), 0) == 1;
  return r;
}
}  // namespace

void IngameController::Awake() { Instance = this; }

void IngameController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void IngameController::Start() {
  SetBarWidth(recordBar, kRecordBarMin);
  std::string track = CarMovement::Instance ? CarMovement::Instance->trackName : std::string();
  currentRecord = ScoresManager::Instance && !track.empty()
                      ? static_cast<float>(ScoresManager::Instance->GetRecord(track))
                      : 0.0f;
  Show(blockScreen, false);
  Show(brakesPanel, false);
  Show(zenIcon, ScoresManager::isZenMode);
  if (ScoresManager::isZenMode) {
    Show(damagePanel, false);
    Show(recordPanel, false);
    Show(fuelPanel, false);
  }
  StartSequence("LoadingScreen", HideLoadingScreen());
}

void IngameController::Update() { locTime += engine::Time::deltaTime(); }

engine::Sequence IngameController::HideLoadingScreen() {
  // Real time: the start of a run may hold the game clock while a hint is shown.
  co_await engine::WaitRealSeconds(1.25);
  Show(loadingScreen, false);
}

void IngameController::SetBarWidth(const RectRef& bar, float width) {
  if (engine::ui::RectTransform* r = bar.Get()) r->SetSizeDelta({width, kBarHeight});
}

// --- fed by the car controller ---

void IngameController::SetFuelBar(float fuelX) {
  SetBarWidth(fuelBar, engine::Clamp(fuelX * kFuelBarScale, kFuelBarMin, kFuelBarMax));
}

std::string IngameController::DistanceText(float distance) {
  // Rounded like the score, so the counter ends on the number the results show.
  std::string digits = std::to_string(engine::RoundToInt(std::max(0.0f, distance)));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

void IngameController::UpdateDistance(float distance) {
  SetText(distanceText, DistanceText(distance));
  // Without a record every distance above 0 fills the bar.
  const float width = currentRecord > 0 ? distance * kRecordBarMax / currentRecord
                                        : (distance > 0 ? kRecordBarMax : kRecordBarMin);
  SetBarWidth(recordBar, engine::Clamp(width, kRecordBarMin, kRecordBarMax));
  // The record voice line is asked for once per run; there are no voice lines to play yet.
  if (!reachedRecord && currentRecord > 0 && distance > currentRecord) reachedRecord = true;
  if (NextPlayerController* rivals = nextPlayerController.Get()) rivals->UpdateCurrentDistance(distance);
}

void IngameController::SetBrakesBar(float value) {
  Show(brakesPanel, value > 0);
  if (engine::ui::Image* bar = brakesBar.Get()) bar->SetFillAmount(engine::Clamp01(value));
}

void IngameController::ShowBrake() {
  Show(brakeIcon, true);
  StartSequence("BrakeIcon", HideBrakeIcon());
}

engine::Sequence IngameController::HideBrakeIcon() {
  co_await engine::WaitSeconds(1);
  Show(brakeIcon, false);
}

void IngameController::FuelAlmostEmpty() { StartSequence("ReserveBlink", ReserveBlink()); }

engine::Sequence IngameController::ReserveBlink() {
  for (int step = 0;; ++step) {
    co_await engine::WaitSeconds(0.49);
    if (engine::ui::Image* lamp = reserveAnim.Get()) lamp->SetColor(step % 2 == 0 ? reserveOffColor : reserveOnColor);
  }
}

void IngameController::Refueled() {
  StopSequence("ReserveBlink");
  FuelAnimationOff();
  if (engine::ui::Image* lamp = reserveAnim.Get()) lamp->SetColor(reserveOffColor);
}

void IngameController::FuelAnimationOff() {
  StopSequence("FuelAlert");
  Show(fuelLAnim, false);
  Show(fuelRAnim, false);
  if (SideAlerts* alerts = sideAlerts.Get()) alerts->FuelAnimationOff();
}

void IngameController::FuelAnimation(bool right) {
  if (SideAlerts* alerts = sideAlerts.Get()) alerts->FuelAnimation(right);
}
void IngameController::ServiceAnimation(bool right) {
  if (SideAlerts* alerts = sideAlerts.Get()) alerts->ServiceAnimation(right);
}
void IngameController::SpecialAnimation(bool right) {
  if (SideAlerts* alerts = sideAlerts.Get()) alerts->SpecialAnimation(right);
}
void IngameController::PoliceAnimation(bool right) {
  if (SideAlerts* alerts = sideAlerts.Get()) alerts->PoliceAnimation(right);
}

void IngameController::SetDamageBar(int value) {
  SetBarWidth(damageBar, engine::Clamp(static_cast<float>(value) * kDamageBarStep, kDamageBarMin, kDamageBarMax));
}

void IngameController::SetDriftMulti(float value) {
  SetText(driftMulti, value > 1 ? "x" + std::to_string(engine::RoundToInt(value)) : std::string());
}

void IngameController::ShowShield(bool show, int index) {
  if (index < 0 || index >= static_cast<int>(powerupIcons.size())) {
    engine::Log::Warning("IngameController: no powerup icon ", index);
    return;
  }
  Show(powerupIcons[static_cast<size_t>(index)], show);
}

void IngameController::HideShieldAll() {
  for (const ObjectRef& icon : powerupIcons) Show(icon, false);
}

void IngameController::ShowDonut(bool show) { Show(donutIcon, show); }
void IngameController::ShowPolice(bool show) { Show(policeLights, show); }

void IngameController::SetSteerPanel(int type) {
  steerType = type >= 1 ? type - 1 : 0;
  Show(steerPanel[0], type == 1);
  Show(steerPanel[1], type == 2);
}

bool IngameController::GetLeftSteer(float x, float y) const {
  return Inside(steerLeftArrow[static_cast<size_t>(steerType)], x, y);
}
bool IngameController::GetRightSteer(float x, float y) const {
  return Inside(steerRightArrow[static_cast<size_t>(steerType)], x, y);
}
bool IngameController::GetBrakeSteer(float x, float y) const {
  return Inside(steerBrake[static_cast<size_t>(steerType)], x, y);
}
bool IngameController::GetDriftSteer(float x, float y) const { return Inside(steerDrift, x, y); }

void IngameController::ResetDistance() {
  Refueled();
  SetText(distanceText, "000");
  SetBarWidth(recordBar, kRecordBarMin);
  SetBarWidth(damageBar, kDamageBarMin);
  reachedRecord = false;
  Show(blockScreen, false);
  Show(brakeIcon, false);
}

void IngameController::Block() { Show(blockScreen, true); }

void IngameController::ShowPauseMenu(bool isPaused) { Show(pauseMenu, isPaused); }

void IngameController::ShowAchievement(const std::string& text) {
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  SetText(achText, line);
  if (engine::ui::Text* t = achText.Get()) {
    if (engine::Transform* notice = t->transform().parent()) notice->gameObject()->SetActive(true);
  }
}

void IngameController::PauseGame(bool pause) {
  CarMovement* car = CarMovement::Instance;
  if (!car || car->gameEnded) return;
  car->PauseGame(pause);
  ShowPauseMenu(car->gamePaused);
}

// --- revive offer ---

void IngameController::ShowRevive() {
  reviveOpen_ = true;
  if (ScoresManager::isZenMode) {
    Show(reviveZenScreen, true);
    return;
  }
  const ScoresManager* scores = ScoresManager::Instance;
  Show(payBtn, scores && scores->GetMoney() >= kRevivePrice);
  Show(payPostsBtn, scores && scores->GetPostcards() >= kRevivePostsPrice);
  Show(reviveScreen, true);
}

void IngameController::CloseReviveOffer() {
  reviveOpen_ = false;
  Show(reviveScreen, false);
  Show(reviveZenScreen, false);
}

// Each choice acts once per offer and never spends what the player does not hold.
void IngameController::BuyRevive() {
  ScoresManager* scores = ScoresManager::Instance;
  CarMovement* car = CarMovement::Instance;
  if (!reviveOpen_ || !scores || !car) return;
  if (scores->GetMoney() < kRevivePrice) {
    engine::Log::Warning("IngameController: ", scores->GetMoney(), " caps do not pay for a revive");
    return;
  }
  CloseReviveOffer();
  scores->AddMoney(-kRevivePrice);
  car->CarRevive();
}

void IngameController::BuyRevivePosts() {
  ScoresManager* scores = ScoresManager::Instance;
  CarMovement* car = CarMovement::Instance;
  if (!reviveOpen_ || !scores || !car) return;
  if (scores->GetPostcards() < kRevivePostsPrice) {
    engine::Log::Warning("IngameController: ", scores->GetPostcards(), " postcards do not pay for a revive");
    return;
  }
  CloseReviveOffer();
  scores->AddPostcards(-kRevivePostsPrice);
  car->CarRevive();
}

void IngameController::ZenRevive() {
  CarMovement* car = CarMovement::Instance;
  if (!reviveOpen_ || !car) return;
  CloseReviveOffer();
  car->CarRevive();
}

void IngameController::CancelRevive() {
  CarMovement* car = CarMovement::Instance;
  if (!reviveOpen_ || !car) return;
  CloseReviveOffer();
  car->FollowGO(0.2f);
}

// --- results and leaving ---

int IngameController::PostcardsFor(int roadDiff) { return roadDiff >= 0 ? roadDiff / 3 + 1 : 0; }

void IngameController::ShowScore(int distance, int money, float delay, bool record, const std::string& track) {
  Refueled();
  const int roadDiff = CarMovement::Instance ? CarMovement::Instance->roadDiff : -1;
  const int postcards = PostcardsFor(roadDiff);

  ScoresManager* scores = ScoresManager::Instance;
  SetText(recordText, std::to_string(scores ? scores->GetRecord(track) : 0));
  Show(recordLabel, record);
  Show(scoreLabel, !record);

  int caps = 0, posts = 0;
  if (scores) {
    caps = scores->AddMoney(money);
    posts = scores->AddPostcards(postcards, track);
  }
  if (LevelingManager::Instance) LevelingManager::Instance->ReportProgress(ChallengeType::Postcards, postcards, true);
  // The credited run goes to the cloud save (the run's time was added when its score was saved).
  if (GPG::Instance) GPG::Instance->SaveGameNow();
  SetText(moneyTextFinal, "+" + std::to_string(money));
  SetText(postTextFinal, "+" + std::to_string(postcards));
  SetText(moneyTextTotal, std::to_string(caps));
  SetText(postTextTotal, std::to_string(posts));

  SetText(distanceTextFinal, std::to_string(distance));
  currentRecord = std::max(currentRecord, static_cast<float>(distance));
  StartSequence("RevealResults", RevealResults(delay));
  // The leaderboard client keeps its own gates (the lowest score, the time between uploads); a
  // run off the tracks (the learner park) has no leaderboard.
  const ScoreData run = FinishedRun(distance);
  if (DatabaseManager::Instance && run.map_id >= 0) DatabaseManager::Instance->UploadScore(run);
}

engine::Sequence IngameController::RevealResults(float delay) {
  co_await engine::WaitSeconds(delay);
  Show(finalMenu, true);
  Show(blockScreen, false);
}

void IngameController::ShowTutorial(float delay) { StartSequence("RevealTutorial", RevealTutorial(delay)); }

engine::Sequence IngameController::RevealTutorial(float delay) {
  co_await engine::WaitSeconds(delay);
  Show(tutFinalMenu, true);
  Show(blockScreen, false);
}

void IngameController::TutorialPassed(bool passed) {
  if (passed && tutorialFinalStage) {
    Show(restartTutorialButton, false);
    Show(nextTutorialButton, false);
    Show(menuTutorialButton, true);
    return;
  }
  Show(restartTutorialButton, !passed);
  Show(nextTutorialButton, passed);
  Show(menuTutorialButton, false);
}

void IngameController::RestartLevel() {
  CarMovement* car = CarMovement::Instance;
  if (!car) return;
  // A restart from the pause menu lets the clock run again first.
  if (car->gamePaused) PauseGame(false);
  CloseReviveOffer();
  Show(finalMenu, false);
  Show(tutFinalMenu, false);
  car->RestartLevel();
  if (NextPlayerController* rivals = nextPlayerController.Get()) rivals->OnLevelRestart();
}

void IngameController::RestartTutorial() { RestartLevel(); }

void IngameController::NextTutorial() {
  if (tutorialFinalStage) {
    LoadMain();
    return;
  }
  RestartLevel();
}

void IngameController::LoadMain() {
  if (leaving_) return;  // a second press would only count the played time twice
  leaving_ = true;
  if (GPG::Instance) GPG::Instance->AddTimePlayed(1);
  StartSequence("LoadMain", LoadMainSequence());
}

engine::Sequence IngameController::LoadMainSequence() {
  co_await engine::WaitRealSeconds(0.05);
  Show(loadingScreenMain, true);
  co_await engine::WaitRealSeconds(1.5);
  engine::Time::SetTimeScale(1);
  co_await engine::WaitSeconds(0.05);
  engine::SceneManager::LoadScene("main_menu");
}
