#include "run/LevelingManager.h"

#include <algorithm>
#include <array>

#include "catalogue/CarsManager.h"
#include "catalogue/ManagerSingleton.h"
#include "catalogue/TrackManager.h"
#include "engine/core/log.h"

LevelingManager* LevelingManager::Instance = nullptr;

namespace {
constexpr std::array<int, 10> kPoliceCars = {4, 16, 17, 35, 46, 58, 84, 105, 127, 146};
}

void LevelingManager::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  engine::Log::Info("LevelingManager ready at level ", currentLevel);
}

void LevelingManager::OnDestroy() { singleton::Release(Instance, this); }

bool LevelingManager::IsPoliceCar(int carIndex) {
  return std::find(kPoliceCars.begin(), kPoliceCars.end(), carIndex) != kPoliceCars.end();
}

void LevelingManager::ReportProgress(ChallengeType challenge, float value, bool addIt) {
  if (currentLevel >= kMaxLevel) return;
  int car = CarsManager::Instance ? CarsManager::Instance->currentCarIndex : 0;
  if (IsPoliceCar(car)) car = -1;

  struct Slot {
    ChallengeType type;
    int max, level, car;
    float* value;
    bool* done;
  };
  const Slot slots[3] = {
      {challenge1, challenge1Max, challenge1Level, challenge1Car, &challenge1Value, &challenge1Done},
      {challenge2, challenge2Max, challenge2Level, challenge2Car, &challenge2Value, &challenge2Done},
      {challenge3, challenge3Max, challenge3Level, challenge3Car, &challenge3Value, &challenge3Done},
  };
  const Slot* slot = nullptr;
  for (const Slot& s : slots)
    if (s.type == challenge) {
      slot = &s;
      break;
    }
  if (!slot || *slot->done) return;
  int track = TrackManager::Instance ? TrackManager::Instance->currentTrackIndex : 0;
  if (slot->level > 0 && slot->level != track + 1) return;
  if (slot->car != 0 && slot->car != car) return;

  float& progress = *slot->value;
  if (addIt) progress += value;
  else if (challenge == ChallengeType::Drift || value > progress) progress = value;
  if (progress >= static_cast<float>(slot->max)) {
    *slot->done = true;
    progress = static_cast<float>(slot->max);
  }
}

bool LevelingManager::IsLearner() const { return challenge3 == ChallengeType::LearnDrive && !challenge3Done; }
