#include "run/IngameController.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "car/CarMovement.h"
#include "car/ReviveMe.h"
#include "catalogue/AudioManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/open_url.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "online/DatabaseManager.h"
#include "online/GPG.h"
#include "online/LeaderboardView.h"
#include "online/NextPlayerController.h"
#include "online/ScoreData.h"
#include "run/ChallengeData.h"
#include "run/LevelingManager.h"
#include "run/tutorial/TutorialBehaviour.h"
#include "run/tutorial/TutorialManager.h"
#include "run/SideAlerts.h"
#include "run/SubtitleManager.h"

IngameController* IngameController::Instance = nullptr;
bool IngameController::rateSeenGlobal = false;

namespace {
constexpr float kFuelBarScale = 7, kFuelBarMin = 40, kFuelBarMax = 700;
constexpr float kRecordBarMin = 40, kRecordBarMax = 600;
constexpr float kDamageBarStep = 60, kDamageBarMin = 40, kDamageBarMax = 600;
// The town intro, in real time: the cover goes, then the town's name comes and goes.
constexpr double kCoverSeconds = 1.25, kTownNameAfter = 0.5, kTownNameFor = 5.5;
// The count-ups: the amount is counted in 1 s and stays 0.5 s more; its text rises 90 units.
constexpr float kCountSeconds = 1.5f, kCountRise = 90, kRiseRate = 0.6f;
constexpr float kCountX = -20;
constexpr double kCapsWait = 0.75, kPostsExtraWait = 1, kCapsClear = 0.1;
// The bonus box: 75 units a digit, 75 to 300 wide, 150 high; the record 30 a digit, 1 to 7 digits.
constexpr float kBonusDigit = 75, kBonusMin = 75, kBonusMax = 300, kBonusHeight = 150;
constexpr float kRecordDigit = 30, kRecordHeight = 80;
constexpr int kRecordDigitsMax = 7;
// The rate prompt: a long stay with a good score, a longer one with a fair score, or a long play.
constexpr float kRateStayLong = 240, kRateScoreGood = 1000, kRateStayLonger = 480, kRateScoreFair = 400;
constexpr double kRatePlayed = 800;
// The zen suggestion: judged from at least five of the last eight scores, all low.
constexpr size_t kZenJudgeFrom = 5, kZenWindow = 8;
constexpr int kZenAverageBelow = 150, kZenScoreBelow = 150, kZenNoneAbove = 190;
constexpr float kUploadEvery = 60;
constexpr double kMenuCover = 0.05, kMenuWait = 1.5, kMenuLoad = 0.05;
constexpr int kPostcardsPerTown = 3;

void Show(const IngameController::ObjectRef& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

void Show(const IngameController::TextRef& text, bool show) {
  if (engine::ui::Text* t = text.Get()) t->gameObject()->SetActive(show);
}

void SetText(const IngameController::TextRef& text, std::string value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetSize(const IngameController::TextRef& text, float w, float h) {
  if (engine::ui::Text* t = text.Get()) engine::ui::RectOf(t->gameObject())->SetSizeDelta({w, h});
}

bool Inside(const IngameController::RectRef& area, float x, float y) {
  const engine::ui::RectTransform* r = area.Get();
  return r && r->gameObject()->activeInHierarchy() && r->ContainsScreenPoint({x, y});
}

// A rising count-up text: at its start position, white and clear.
void StartRising(const IngameController::TextRef& text) {
  engine::ui::Text* t = text.Get();
  if (!t) return;
  engine::ui::RectOf(t->gameObject())->SetAnchoredPosition({kCountX, 0});
  t->SetText({});
  t->SetColor({1, 1, 1, 0});
  t->gameObject()->SetActive(true);
}

// One frame of a count-up at time t: the part of `amount` counted so far (halves to even), the
// text risen and faded in with it; returns the part counted.
int CountStep(const IngameController::TextRef& text, int amount, float t) {
  const float part = std::min(t, 1.0f);
  const int shown = engine::RoundToInt(static_cast<double>(amount) * part);
  if (engine::ui::Text* label = text.Get()) {
    label->SetText("+" + std::to_string(shown));
    engine::ui::RectOf(label->gameObject())->SetAnchoredPosition({kCountX, kCountRise * std::min(kRiseRate * t, 1.0f)});
    label->SetColor({1, 1, 1, part});
  }
  return shown;
}
}  // namespace

void IngameController::Awake() {
  Instance = this;
  pauseListener_ = engine::Application::AddPauseListener([this](bool) { OnApplicationPause(); });
}

void IngameController::OnDestroy() {
  engine::Application::Remove(pauseListener_);
  if (Instance == this) Instance = nullptr;
}

void IngameController::Start() {
  SetBarWidth(recordBar, kRecordBarMin);
  const CarMovement* car = CarMovement::Instance;
  const std::string track = car ? car->trackName : std::string();
  currentRecord = ScoresManager::Instance && !track.empty()
                      ? static_cast<float>(ScoresManager::Instance->GetRecord(track))
                      : 0.0f;
  StartSequence("TownIntro", TownIntro(!(car && car->isTutorial)));
  Show(blockScreen, false);
  Show(brakesPanel, false);
  Show(zenIcon, ScoresManager::isZenMode);
  if (ScoresManager::isZenMode) {
    engine::Prefs::SetInt(kTriedZenKey, 1);
    Show(damagePanel, false);
    Show(recordPanel, false);
    Show(fuelPanel, false);
  }
  rateSeen = engine::Prefs::GetInt(kRateSeenKey, 0) == 1;
  triedZen = false;
  // Room for one score more than the window, so the step of a run end does not allocate.
  currentRecords.reserve(kZenWindow + 1);
}

void IngameController::Update() { locTime += engine::Time::deltaTime(); }

engine::Sequence IngameController::TownIntro(bool showTown) {
  // Real time: the start of a run may hold the game clock while a hint is shown.
  co_await engine::WaitRealSeconds(kCoverSeconds);
  Show(loadingScreen, false);
  if (!showTown) co_return;
  co_await engine::WaitRealSeconds(kTownNameAfter);
  Show(townAnim, true);
  co_await engine::WaitRealSeconds(kTownNameFor);
  Show(townAnim, false);
}

void IngameController::OnApplicationPause() {
  // The first of the two reports pauses the run; the second finds it paused.
  const CarMovement* car = CarMovement::Instance;
  if (!car || car->gamePaused || car->gameEnded) return;
  PauseGame(true);
  Show(pauseMenu, true);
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
  // Once per run, and only when a record is beaten, not equalled.
  if (!reachedRecord && currentRecord > 0 && distance > currentRecord) {
    if (SubtitleManager::Instance)
      SubtitleManager::Instance->ShowSubtitle(static_cast<int>(SubtitleSituation::Record), 0.5f);
    reachedRecord = true;
  }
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
  steerType = type >= 1 ? std::min(type - 1, 1) : 0;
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
  // The notice hides itself (its own timer in the scene); showing it afresh restarts that timer,
  // so a second achievement gets its full time on screen.
  if (engine::ui::Text* t = achText.Get()) {
    if (engine::Transform* notice = t->transform().parent()) {
      notice->gameObject()->SetActive(false);
      notice->gameObject()->SetActive(true);
    }
  }
}

void IngameController::PauseGame(bool pause) {
  CarMovement* car = CarMovement::Instance;
  if (!car || car->gameEnded) return;
  car->PauseGame(pause);
  ShowPauseMenu(car->gamePaused);
}

void IngameController::SetTriedZen(bool value) {
  triedZen = true;
  engine::Prefs::SetInt(kTriedZenKey, 1);
  Show(damagePanel, !value);
  Show(brakesPanel, !value);
  Show(recordPanel, !value);
  Show(fuelPanel, !value);
}

// --- revive offer ---

void IngameController::ShowRevive() {
  reviveOpen_ = true;
  // The revive panel lays out its buttons for the balances each time it is shown.
  Show(ScoresManager::isZenMode ? reviveZenScreen : reviveScreen, true);
}

void IngameController::CloseReviveOffer() {
  reviveOpen_ = false;
  Show(reviveScreen, false);
  Show(reviveZenScreen, false);
}

// Each choice acts once per offer, and the balance is checked at the press: a panel shown before
// a balance changed never spends what the player does not hold.
void IngameController::BuyRevive() {
  ScoresManager* scores = ScoresManager::Instance;
  CarMovement* car = CarMovement::Instance;
  if (!reviveOpen_ || !scores || !car) return;
  if (scores->GetMoney() < ReviveMe::kCapsPrice) {
    engine::Log::Warning("IngameController: ", scores->GetMoney(), " caps do not pay for a revive");
    return;
  }
  CloseReviveOffer();
  scores->AddMoney(-ReviveMe::kCapsPrice);
  car->CarRevive();
}

void IngameController::BuyRevivePosts() {
  ScoresManager* scores = ScoresManager::Instance;
  CarMovement* car = CarMovement::Instance;
  if (!reviveOpen_ || !scores || !car) return;
  const int price = ReviveMe::currentPostsPrice;
  if (scores->GetPostcards() < price) {
    engine::Log::Warning("IngameController: ", scores->GetPostcards(), " postcards do not pay for a revive");
    return;
  }
  CloseReviveOffer();
  scores->AddPostcards(-price);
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

int IngameController::PostcardsFor(int roadDiff) { return roadDiff >= 0 ? roadDiff / kPostcardsPerTown + 1 : 0; }

int IngameController::RivalBonus(int passed) {
  if (passed <= 0) return 0;
  return 5 * engine::RoundToInt(std::pow(static_cast<double>(passed), 1.7));
}


void IngameController::ShowScore(int distance, int money, float delay, bool record, const std::string& track) {
  const int score = distance;
  // 1
  Refueled();
  Show(moneyTextFinal, false);
  Show(postTextFinal, false);
  // 2
  const int roadDiff = CarMovement::Instance ? CarMovement::Instance->roadDiff : -1;
  int postcards = PostcardsFor(roadDiff);
  ScoresManager* scores = ScoresManager::Instance;
  // 3
  SetText(statsTxts[0], std::to_string(money));
  SetText(statsTxts[1], std::to_string(postcards));
  SetText(statsTxts[2], std::to_string(scores ? scores->GetDonutColl() : 0));
  SetText(statsTxts[3], std::to_string(scores ? scores->GetFuelColl() : 0));
  SetText(statsTxts[4], std::to_string(scores ? scores->GetServiceColl() : 0));
  // 4: the rivals passed pay a bonus where the results show them. The count is read here, before
  // the leaderboard view adds the player's own record to the tracker's set.
  int bonus = 0;
  NextPlayerController* rivals = nextPlayerController.Get();
  if (leaderboard && rivals) {
    bonus = RivalBonus(static_cast<int>(rivals->GetPassedScores().scores.size()));
    rivals->StopCoroutines();
  }
  int caps = money + bonus;
  // 5: the end-of-run rewards are always doubled.
  caps *= 2;
  postcards *= 2;
  const std::string capsText = std::to_string(caps);
  SetText(moneyBonus, capsText);
  SetSize(moneyBonus, engine::Clamp(static_cast<float>(capsText.size()) * kBonusDigit, kBonusMin, kBonusMax),
          kBonusHeight);
  SetText(postsBonus, std::to_string(postcards));
  // 6
  const std::string best = std::to_string(scores ? scores->GetRecord(track) : 0);
  SetText(recordText, best);
  SetSize(recordText, static_cast<float>(std::clamp(static_cast<int>(best.size()), 1, kRecordDigitsMax)) * kRecordDigit,
          kRecordHeight);
  Show(recordLabel, record);
  Show(scoreLabel, !record);
  // 7
  int newCaps = caps, newPosts = postcards;
  if (scores) {
    newCaps = scores->AddMoney(caps);
    newPosts = scores->AddPostcards(postcards, track);
  }
  if (LevelingManager::Instance) LevelingManager::Instance->ReportProgress(ChallengeType::Postcards, static_cast<float>(postcards), true);
  // 8
  SetText(distanceTextFinal, std::to_string(score));
  currentRecord = std::max(currentRecord, static_cast<float>(score));
  // 9
  Show(restartButton, false);
  Show(shareButton, false);
  Show(mainMenuButton, false);
  Show(bonusBox, false);
  // 10
  StartSequence("RevealResults", RevealResults(delay));
  StartSequence("CapsCountUp", CapsCountUp(caps, newCaps, delay, score));
  StartSequence("PostsCountUp", PostsCountUp(postcards, newPosts, delay));
  // 11: one more for the end of the run on the played-time counter, and the credited run goes to
  // the cloud save.
  if (GPG::Instance) {
    GPG::Instance->AddTimePlayed(1);
    GPG::Instance->SaveGameNow();
  }
  // 12
  ZenSuggestion(score);
  // 13: the run's record among the rivals passed, with the bonus before the doubling. The rival
  // card belongs to the run: it goes under the results (the restart brings the next rival back).
  const ScoreData entry = ScoreRecord(score);
  if (rivals) rivals->Hide();
  if (LeaderboardView* view = leaderboard.Get()) view->ShowLeaderboard(entry, bonus);
  // 14
  const auto now = static_cast<float>(engine::Time::time());
  if (record || now > lastScoreUpload + kUploadEvery) {
    lastScoreUpload = now;
    UploadScore(entry);
  }
}

ScoreData IngameController::ScoreRecord(int score) const {
  ScoreData r;
  if (const PlayerManager* player = PlayerManager::Instance) {
    r.user_id = player->playerId;
    r.user_nickname = player->playerName;
    r.user_avatar_id = player->playerAvatarIndex;
  }
  r.user_level = LevelingManager::Instance ? LevelingManager::Instance->currentLevel : 0;
  r.user_score = score;
  r.score_date = packed_date::Now(packed_date::Kind::Utc);
  r.map_id = TrackManager::Instance ? TrackManager::Instance->currentTrackIndex : -1;
  if (const CarsManager* cars = CarsManager::Instance) {
    r.car_id = cars->currentCarIndex;
    r.car_color_id = cars->currentCarColor;
  }
  r.car_cool_on = engine::Prefs::GetInt("isCoolOrNot" + std::to_string(r.car_id), 0) == 1;
  return r;
}

void IngameController::UploadScore(const ScoreData& record) {
  // A score needs a track to go on the leaderboard: the learner park has none.
  if (record.map_id < 0) {
    engine::Log::Info("score upload skipped: ", record.user_score, " was made off the tracks");
    return;
  }
  // The leaderboard client applies its own further gates (the lowest score, the time between
  // uploads) and sends it.
  engine::Log::Info("score upload: ", record.user_score, " on map ", record.map_id, " with car ", record.car_id,
                    " by '", record.user_nickname, "'");
  if (DatabaseManager::Instance) DatabaseManager::Instance->UploadScore(record);
}

void IngameController::ZenSuggestion(int score) {
  if (triedZen) return;
  currentRecords.push_back(score);
  if (currentRecords.size() > kZenWindow) currentRecords.erase(currentRecords.begin());
  // Fewer than five scores say nothing about the player yet.
  if (currentRecords.size() < kZenJudgeFrom) return;
  const long long sum = std::accumulate(currentRecords.begin(), currentRecords.end(), 0LL);
  const auto average = static_cast<int>(sum / static_cast<long long>(currentRecords.size()));
  const bool anyHigh = std::any_of(currentRecords.begin(), currentRecords.end(),
                                   [](int s) { return s > kZenNoneAbove; });
  if (average < kZenAverageBelow && score < kZenScoreBelow && !anyHigh) {
    triedZen = true;
    Show(zenInfo, true);
  }
}

engine::Sequence IngameController::RevealResults(float delay) {
  co_await engine::WaitSeconds(delay);
  Show(finalMenu, true);
  Show(blockScreen, false);
}

engine::Sequence IngameController::CapsCountUp(int amount, int total, float delay, int score) {
  StartRising(moneyTextFinal);
  SetText(moneyTextTotal, std::to_string(total - amount));
  co_await engine::WaitSeconds(kCapsWait + delay);
  if (AudioManager::Instance) AudioManager::Instance->LevelPlay(1);
  Show(bonusBox, true);
  for (float t = 0; t < kCountSeconds; t += engine::Time::deltaTime()) {
    const int shown = CountStep(moneyTextFinal, amount, t);
    SetText(moneyTextTotal, std::to_string(total - amount + shown));
    co_await engine::NextFrame();
  }
  ShowButtons();
  RatePromptTest(score);
  co_await engine::WaitSeconds(kCapsClear);
  SetText(moneyTextFinal, {});
}

engine::Sequence IngameController::PostsCountUp(int amount, int total, float delay) {
  StartRising(postTextFinal);
  SetText(postTextTotal, std::to_string(total - amount));
  co_await engine::WaitSeconds(delay + kPostsExtraWait);
  for (float t = 0; t < kCountSeconds; t += engine::Time::deltaTime()) {
    const int shown = CountStep(postTextFinal, amount, t);
    SetText(postTextTotal, std::to_string(total - amount + shown));
    co_await engine::NextFrame();
  }
  SetText(postTextFinal, {});
}

void IngameController::ShowButtons() {
  Show(restartButton, true);
  Show(shareButton, true);
  Show(mainMenuButton, true);
}

void IngameController::RatePromptTest(int score) {
  if (rateSeen || rateSeenGlobal) return;
  const auto s = static_cast<float>(score);
  const bool due = (locTime > kRateStayLong && s > kRateScoreGood) || (locTime > kRateStayLonger && s > kRateScoreFair) ||
                   engine::Time::time() > kRatePlayed;
  if (!due) return;
  rateSeenGlobal = true;
  rateSeen = true;
  locTime = 0;
  Show(rateIt, true);
}

void IngameController::RateAccept() {
  engine::Prefs::SetInt(kRateSeenKey, 1);
  rateSeen = true;
  Show(rateIt, false);
  engine::OpenUrl(kStorePage);
}

void IngameController::ShowTutorial(float delay) { StartSequence("RevealTutorial", RevealTutorial(delay)); }

engine::Sequence IngameController::RevealTutorial(float delay) {
  co_await engine::WaitSeconds(delay);
  Show(tutFinalMenu, true);
  Show(blockScreen, false);
}

bool IngameController::TutorialFinalStage() {
  return TutorialManager::Instance && TutorialManager::Instance->IsFinal();
}

void IngameController::TutorialPassed(bool passed) {
  if (passed && TutorialFinalStage()) {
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
  Show(rateIt, false);
  Show(zenInfo, false);
  car->RestartLevel();
  if (NextPlayerController* rivals = nextPlayerController.Get()) rivals->OnLevelRestart();
}

void IngameController::RestartTutorial() {
  RestartLevel();
  if (TutorialBehaviour* stage = TutorialBehaviour::Instance) stage->ResetTutorial();
}

void IngameController::NextTutorial() {
  if (TutorialFinalStage()) {
    LoadMain();
    return;
  }
  RestartLevel();
  if (TutorialManager* manager = TutorialManager::Instance) manager->NextTutorial();
}

void IngameController::LoadMain() {
  if (leaving_) return;  // a second press would only count the played time twice
  leaving_ = true;
  if (GPG::Instance) GPG::Instance->AddTimePlayed(1);
  StartSequence("LoadMain", LoadMainSequence());
}

engine::Sequence IngameController::LoadMainSequence() {
  co_await engine::WaitRealSeconds(kMenuCover);
  Show(loadingScreenMain, true);
  co_await engine::WaitRealSeconds(kMenuWait);
  engine::Time::SetTimeScale(1);
  co_await engine::WaitSeconds(kMenuLoad);
  engine::SceneManager::LoadScene("main_menu");
}
