#include "run/IngameController.h"

#include <algorithm>

IngameController* IngameController::Instance = nullptr;

void IngameController::Awake() { Instance = this; }

void IngameController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void IngameController::ShowAchievement(const std::string& text) {
  achievementText = text;
  std::replace(achievementText.begin(), achievementText.end(), '\n', ' ');
  achievementShown = true;
}
