/*
 * Remembers in the store which hints the player has dealt with. Awake loads the two panel flags,
 * and ResetTutorial sets the roadside signs from their stored keys. TutSeen only writes a key, so
 * signs already on the road do not change until ResetTutorial runs again.
 */
#include "run/tutorial/Tutorial.h"

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/kv_store.h"

Tutorial* Tutorial::Instance = nullptr;

void Tutorial::Awake() {
  Instance = this;
  steeringDone = engine::Prefs::GetInt(kSteeringKey, 0) == 1;
  brakesDone = engine::Prefs::GetInt(kBrakesKey, 0) == 1;
}

void Tutorial::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Tutorial::OnCloned(const engine::CloneMap& map) {
  for (HintList* list : Lists())
    for (auto& hint : *list) map.Remap(hint);
}

// The order fixes the numbering shared with TutSeen and the stored keys: entry i answers to hint i
// + 1, so tutorialDonut at 3 uses "seenTut4". Reordering would mix up progress already saved.
std::array<Tutorial::HintList*, Tutorial::kRoadHints> Tutorial::Lists() {
  return {&tutorialGasBig, &tutorialGasMedium, &tutorialGasSmall, &tutorialDonut, &tutorialService, &tutorialJunkyard};
}

std::string Tutorial::SeenKey(int index) { return "seenTut" + std::to_string(index); }

void Tutorial::SteeringSeen() {
  steeringDone = true;
  engine::Prefs::SetInt(kSteeringKey, 1);
}

void Tutorial::BrakesSeen() {
  brakesDone = true;
  engine::Prefs::SetInt(kBrakesKey, 1);
}

void Tutorial::ResetTutorial() {
  if (!showRoadTuts) return;
  const auto lists = Lists();
  for (int i = 0; i < kRoadHints; ++i) {
    const bool seen = engine::Prefs::GetInt(SeenKey(i + 1), 0) == 1;
    HintList& list = *lists[static_cast<size_t>(i)];
    for (size_t k = 0; k < list.size() && k < 2; ++k)
      if (engine::GameObject* hint = list[k].Get()) hint->SetActive(!seen);
  }
}

void Tutorial::TutSeen(int index) {
  if (!showRoadTuts || !saveRoadTuts) return;
  if (index < 1 || index > kRoadHints) {
    engine::Log::Warning("Tutorial: no roadside hint ", index, "; nothing stored");
    return;
  }
  engine::Prefs::SetInt(SeenKey(index), 1);
}

void Tutorial::ResumeRun() {
  // With no car in the scene nothing counts as paused, and time runs again.
  const CarMovement* car = CarMovement::Instance;
  if (car && car->gamePaused) return;
  engine::Time::SetTimeScale(1);
}
