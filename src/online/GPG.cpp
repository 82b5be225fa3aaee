#include "online/GPG.h"

#include "catalogue/ManagerSingleton.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"

GPG* GPG::Instance = nullptr;
int GPG::destroyLevel = 0;
int GPG::fuelLevel = 0;
int GPG::foodieLevel = 0;

void GPG::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  timePlayed = engine::Prefs::GetInt("driveTime", 0);
  engine::Log::Info("GPG ready (not signed in)");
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
