#include "online/GPG.h"

#include <algorithm>
#include <cmath>

#include "catalogue/ManagerSingleton.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/SaveText.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/storage/kv_store.h"
#include "online/GPGSIds.h"
#include "online/GPGSNames.h"
#include "run/IngameController.h"
#include "services/Services.h"

GPG* GPG::Instance = nullptr;
std::string GPG::playerID;
std::array<int, GPG::kLocationCount> GPG::townsVisited{};
int GPG::foodieLevel = 0;
int GPG::fuelLevel = 0;
int GPG::destroyLevel = 0;
int GPG::sundayDriver = 0;
int GPG::speedDemon = 0;
int GPG::carsUnlocked = 0;
int GPG::policeUnlocked = 0;
int GPG::onlinePoints = 0;
bool GPG::scoreFromLeadLoaded = false;

namespace {
std::string TownsKey(int index) { return "townsVisited_" + std::to_string(index); }
services::GamesService& Games() { return services::Services::Games(); }
int CurrentTrack() { return TrackManager::Instance ? TrackManager::Instance->currentTrackIndex : 0; }

// Halves go to the even neighbour, as everywhere in the game.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void GPG::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  // A fresh start of the application: nothing of an earlier instance's memory remains.
  GPGSNames::ResetTable();
  playerID.clear();
  foodieLevel = fuelLevel = destroyLevel = sundayDriver = speedDemon = carsUnlocked = policeUnlocked = 0;
  onlinePoints = 0;
  scoreFromLeadLoaded = false;

  timePlayed = engine::Prefs::GetInt(kDriveTimeKey, 0);
  for (int i = 0; i < kLocationCount; ++i) townsVisited[static_cast<size_t>(i)] = engine::Prefs::GetInt(TownsKey(i), 0);
  LoadAchievementsList();
  FirstTownCheck();
  engine::Log::Info("GPG ready: played time ", timePlayed);
}

void GPG::Start() {
  if (Instance != this) return;
  services::GamesServiceConfig config;
  config.savedGames = true;
  config.debugLog = false;
  for (const auto& [id, entry] : GPGSNames::achievementName) config.achievements.push_back({id, entry.steps});
  Games().Activate(config);
  if (engine::Prefs::GetInt(kCanceledKey, 0) == 0) SignIn();
  else engine::Log::Info("GPG: the player declined the games service before; no sign-in at start");
}

void GPG::OnDestroy() { singleton::Release(Instance, this); }

void GPG::LoadAchievementsList() {
  const std::string text = engine::Prefs::GetString(kAchievementsKey, "empty");
  if (text == "empty") return;
  for (std::string_view entry : savetext::Split(text, '$')) {
    auto fields = savetext::Split(entry, ';');
    if (fields.size() != 4) continue;
    AchievementStatus* a = GPGSNames::Find(fields[0]);
    auto value = savetext::ParseInt(fields[2]);
    auto steps = savetext::ParseInt(fields[3]);
    if (!a || !value || !steps) continue;
    // The table's own step count stands: a stored count is only a copy of it.
    a->value = std::max(0, *value);
    a->status = fields[1] == "1" || a->value >= a->steps;
    RestoreCounter(std::string(fields[0]), a->value, false);
  }
}

void GPG::RestoreCounter(const std::string& id, int value, bool raiseOnly) {
  auto set = [&](int& counter) { counter = raiseOnly ? std::max(counter, value) : value; };
  if (int track = GPGSNames::FurtherTrack(id); track >= 0) set(townsVisited[static_cast<size_t>(track)]);
  else if (id == GPGSIds::achievement_speed_demon) set(speedDemon);
  else if (id == GPGSIds::achievement_the_foodie) set(foodieLevel);
  else if (id == GPGSIds::achievement_sunday_driver) set(sundayDriver);
  else if (id == GPGSIds::achievement_the_destructor) set(destroyLevel);
  else if (id == GPGSIds::achievement_the_collector) set(carsUnlocked);
  else if (id == GPGSIds::achievement_the_petrolhead) set(fuelLevel);
  else if (id == GPGSIds::achievement_i_am_the_law_now) set(policeUnlocked);
}

void GPG::FirstTownCheck() {
  for (int i = 0; i < kLocationCount; ++i) {
    if (townsVisited[static_cast<size_t>(i)] < 1) continue;
    AchievementStatus* visit = GPGSNames::Find(GPGSNames::VisitAchievement(i));
    if (!visit) continue;
    visit->status = true;
    visit->value = std::max(visit->value, visit->steps);
  }
}

void GPG::AddTimePlayed(int addedTime) {
  timePlayed = engine::SaturatingAdd(timePlayed, addedTime);
  engine::Prefs::SetInt(kDriveTimeKey, timePlayed);
}

bool GPG::Auth() const { return Games().IsSignedIn(); }

std::string GPG::PlayerName() const { return Auth() ? Games().LocalUserName() : std::string(); }

void GPG::SignIn() {
  engine::Ref<GPG> self = this;
  Games().SignIn([self](services::SignInStatus status) {
    GPG* gpg = self.Get();
    if (!gpg) return;
    switch (status) {
      case services::SignInStatus::Success: gpg->OnSignedIn(); break;
      case services::SignInStatus::Refused:
        engine::Log::Info("GPG: the player declined the games service");
        engine::Prefs::SetInt(kCanceledKey, 1);
        break;
      case services::SignInStatus::Unavailable:
        // Not the player's choice: the next start asks again.
        engine::Log::Info("GPG: the games service is not available; playing signed out");
        break;
    }
  });
}

void GPG::OnSignedIn() {
  if (PlayerManager::Instance) PlayerManager::Instance->LoadNameFromPlatformIfDefault();
  Games().PlacePopupsAtTop();
  playerID = Games().LocalUserId();
  engine::Log::Info("GPG: signed in as ", playerID);
  engine::Ref<GPG> self = this;
  Games().LoadAchievements([self](std::vector<services::AchievementState> states) {
    if (GPG* gpg = self.Get()) gpg->MergeServiceAchievements(states);
  });
  OpenSavedGame();
  engine::Prefs::SetInt(kCanceledKey, 0);
  StopSequence("CheckLoggedIn");
  StartSequence("CheckLoggedIn", CheckLoggedIn());
  LoadOnlineBest();
}

void GPG::MergeServiceAchievements(const std::vector<services::AchievementState>& states) {
  std::vector<bool> seen(GPGSNames::achievementName.size(), false);
  for (const services::AchievementState& s : states) {
    auto it = std::find_if(GPGSNames::achievementName.begin(), GPGSNames::achievementName.end(),
                           [&](const auto& e) { return e.first == s.id; });
    if (it == GPGSNames::achievementName.end()) continue;
    seen[static_cast<size_t>(it - GPGSNames::achievementName.begin())] = true;
    AchievementStatus& a = it->second;
    const int service = RoundEven(std::clamp(s.percent, 0.0, 100.0) * a.steps / 100.0);
    // Progress made signed out is kept: the larger value wins, and what the service lacks is sent.
    if (a.value > service) {
      if (a.steps == 1) Games().ReportProgress(s.id, 100);
      else Games().IncrementAchievement(s.id, a.value - service);
    }
    a.value = std::max(a.value, service);
    a.status = a.status || s.completed || a.value >= a.steps;
    RestoreCounter(s.id, a.value, true);
  }
  // Achievements the service has never heard of, earned here signed out, are sent too.
  for (size_t i = 0; i < seen.size(); ++i) {
    if (seen[i]) continue;
    const auto& [id, a] = GPGSNames::achievementName[i];
    if (a.status && a.steps == 1) Games().ReportProgress(id, 100);
    else if (a.value > 0) Games().IncrementAchievement(id, a.value);
  }
  StartListWriter();
}

engine::Sequence GPG::CheckLoggedIn() {
  co_await engine::WaitSeconds(3);
  while (Auth()) co_await engine::NextFrame();
  engine::Log::Info("GPG: the player signed out of the games service");
  engine::Prefs::SetInt(kCanceledKey, 1);
}

void GPG::ShowNotice(const AchievementStatus& entry) const {
  if (IngameController::Instance) IngameController::Instance->ShowAchievement(entry.name);
}

void GPG::UnlockAch(const std::string& achievementId) {
  AchievementStatus* a = GPGSNames::Find(achievementId);
  if (!a) {
    engine::Log::Warning("GPG: no achievement '", achievementId, "' to unlock");
    return;
  }
  if (Auth()) Games().ReportProgress(achievementId, 100);
  if (!a->status) ShowNotice(*a);
  a->status = true;
  a->value = a->steps;
  StartListWriter();
}

void GPG::IncrementAch(const std::string& achievementId, int steps) {
  AchievementStatus* a = GPGSNames::Find(achievementId);
  if (!a) {
    engine::Log::Warning("GPG: no achievement '", achievementId, "' to count");
    return;
  }
  if (Auth()) Games().IncrementAchievement(achievementId, steps);
  a->value = engine::SaturatingAdd(a->value, steps);
  if (a->value >= a->steps) {
    if (!a->status) ShowNotice(*a);
    a->status = true;
  }
  StartListWriter();
}

int GPG::AchievementValue(const std::string& achievementId) const {
  const AchievementStatus* a = GPGSNames::Find(achievementId);
  return a ? a->value : 0;
}

bool GPG::AchievementUnlocked(const std::string& achievementId) const {
  const AchievementStatus* a = GPGSNames::Find(achievementId);
  return a && a->status;
}

const std::string& GPG::AchievementsText() {
  // Rebuilt in place: the list is written again whenever an achievement moves, also while driving.
  std::string& out = achievementsText_;
  out.clear();
  for (const auto& [id, a] : GPGSNames::achievementName) {
    if (!out.empty()) out += '$';
    out += id;
    out += a.status ? ";1;" : ";0;";
    engine::AppendInt(out, a.value);
    out += ';';
    engine::AppendInt(out, a.steps);
  }
  return out;
}

void GPG::StartListWriter() {
  // Several changes in one frame are written together, once, a frame later.
  if (listWriterRunning_ || Instance != this) return;
  listWriterRunning_ = true;
  StartSequence("WriteAchPP", WriteAchPP());
}

engine::Sequence GPG::WriteAchPP() {
  co_await engine::NextFrame();
  listWriterRunning_ = false;
  engine::Prefs::SetString(kAchievementsKey, AchievementsText());
}

void GPG::SaveScore(int score) {
  const char* board = GPGSNames::Leaderboard(CurrentTrack());
  if (!board || !Auth()) return;
  Games().ReportScore(board, score);
}

void GPG::ShowLead() {
  if (!Auth()) {
    SignIn();
    return;
  }
  if (const char* board = GPGSNames::Leaderboard(CurrentTrack())) Games().ShowLeaderboard(board);
}

void GPG::Leads() {
  if (!Auth()) SignIn();
  else Games().ShowLeaderboard("");
}

void GPG::Achievs() {
  if (!Auth()) SignIn();
  else Games().ShowAchievements();
}

void GPG::LoadOnlineBest() {
  for (int track = 0; track < kLocationCount; ++track) {
    Games().LoadScores(GPGSNames::Leaderboard(track), services::ScoreStart::PlayerCentered, 1,
                       [track](services::LeaderboardPage page) {
                         if (page.playerScore && ScoresManager::Instance)
                           ScoresManager::Instance->GPGLoadedRecords(track, static_cast<int>(page.playerScore->value));
                       });
  }
}

void GPG::LoadOnlineLead(const std::string& leadID, int /*range*/, int page) {
  engine::Ref<GPG> self = this;
  Games().LoadScores(leadID, services::ScoreStart::PlayerCentered, page, [self](services::LeaderboardPage answer) {
    if (answer.playerScore && answer.playerScore->playerId == playerID)
      onlinePoints = static_cast<int>(answer.playerScore->value);
    if (GPG* gpg = self.Get()) gpg->onlineScoresLoaded = !answer.scores.empty();
    scoreFromLeadLoaded = true;
  });
}

void GPG::TownVisitAdd(int index, int count) {
  if (index < 0 || index >= kLocationCount) {
    engine::Log::Warning("GPG: no location ", index, " to count towns for");
    return;
  }
  townsVisited[static_cast<size_t>(index)] = count;
  engine::Prefs::SetInt(TownsKey(index), count);
}

std::string GPG::TownVisitGet() const { return savetext::Join(townsVisited, ';'); }

void GPG::TownVisitSet(std::string_view townsTxt) {
  auto fields = savetext::Split(townsTxt, ';');
  // Fields beyond the ten tracks, and fields that are not whole numbers, are left alone.
  for (size_t i = 0; i < fields.size() && i < townsVisited.size(); ++i) {
    auto cloud = savetext::ParseInt(fields[i]);
    if (!cloud) continue;
    int& towns = townsVisited[i];
    towns = std::max(towns, *cloud);
    engine::Prefs::SetInt(TownsKey(static_cast<int>(i)), towns);
    if (AchievementStatus* further = GPGSNames::Find(GPGSNames::FurtherAchievement(static_cast<int>(i)))) {
      further->value = std::max(further->value, towns);
      further->status = further->status || further->value >= further->steps;
    }
    if (i == 0 && towns > 5) {
      if (AchievementStatus* nowhere = GPGSNames::Find(GPGSIds::achievement_road_to_nowhere)) {
        nowhere->value = std::max(nowhere->value, 1);
        nowhere->status = true;
      }
    }
  }
  FirstTownCheck();
  StartListWriter();
}

std::string GPG::TownVisitReset() {
  townsVisited.fill(0);
  return TownVisitGet();
}
