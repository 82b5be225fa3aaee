#include "online/GPG.h"

#include "catalogue/ManagerSingleton.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"

GPG* GPG::Instance = nullptr;
int GPG::destroyLevel = 0;
int GPG::sundayDriver = 0;
int GPG::speedDemon = 0;
int GPG::fuelLevel = 0;
int GPG::foodieLevel = 0;
std::array<int, GPG::kLocationCount> GPG::townsVisited{};

namespace {
std::string TownsKey(int index) { return "townsVisited_" + std::to_string(index); }
}  // namespace

void GPG::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  timePlayed = engine::Prefs::GetInt("driveTime", 0);
  engine::Log::Info("GPG ready (not signed in)");
  for (int i = 0; i < kLocationCount; ++i) townsVisited[static_cast<size_t>(i)] = engine::Prefs::GetInt(TownsKey(i), 0);
}

void GPG::OnDestroy() { singleton::Release(Instance, this); }

void GPG::IncrementAch(const std::string& achievementId, int steps) {
  achievementValues_[achievementId] += steps;
}

int GPG::AchievementValue(const std::string& achievementId) const {
  auto it = achievementValues_.find(achievementId);
  return it == achievementValues_.end() ? 0 : it->second;
}

void GPG::AddTimePlayed(int addedTime) {
  timePlayed += addedTime;
  engine::Prefs::SetInt("driveTime", timePlayed);
}

void GPG::SaveScore(int /*score*/) {
  // Leaderboards live in the games service, which nobody can be signed in to yet: nothing to send.
}

std::string GPG::PlayerName() const { return signedIn ? signedInName_ : std::string(); }

void GPG::TownVisitAdd(int index, int count) {
  if (index < 0 || index >= kLocationCount) {
    engine::Log::Warning("GPG: no location ", index, " to count towns for");
    return;
  }
  townsVisited[static_cast<size_t>(index)] = count;
  engine::Prefs::SetInt(TownsKey(index), count);
}

void GPG::UnlockAch(const std::string& achievementId) {
  // Nobody can be signed in yet, so there is nothing to report; the unlock is kept here.
  unlocked_.insert(achievementId);
}

bool GPG::AchievementUnlocked(const std::string& achievementId) const { return unlocked_.contains(achievementId); }
