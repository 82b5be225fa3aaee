/*
 * Derives the visible stage, the texts and the stored progress from one number, tutorialIndex.
 * Start reads it from the preferences and shows that stage. SetPassed stores the stage to play
 * next but leaves tutorialIndex alone, so the texts still describe the stage that has just ended.
 * NextTutorial is what moves the index, and it stores nothing itself.
 */
#include "run/tutorial/TutorialManager.h"

#include "car/CarMovement.h"
#include "catalogue/AnalyticsEvents.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"

TutorialManager* TutorialManager::Instance = nullptr;

// The order is the stage order: entry k belongs to the object at tutorials[k], so moving a stage
// means moving its text too.
const std::array<const char*, TutorialManager::kStageCount> TutorialManager::tutorialDescriptions = {
    "- Collect at least 5 white caps\n- Keep your car on the road\n- Reach the finish line",
    "- Keep your car on the road\n- Reach the finish line",
    "- Refuel your car\n- Keep your car on the road\n- Reach the finish line",
    "- Repair you car\n- Keep your car on the road\n- Reach the finish line",
    "- Collect a doughnut\n- Throw the donut at police\n- Keep your car on the road\n- Reach the finish line",
    "- Get the 'Bulldozer' powerup\n- Destroy a pickup truck\n- Keep your car on the road\n- Reach the finish line",
    "- Collect at least 12 white caps\n- Keep your car on the road\n- Reach the finish line",
};

void TutorialManager::Awake() { Instance = this; }

void TutorialManager::OnDestroy() {
  // Another manager may have taken Instance in its Awake; only the current holder clears it.
  if (Instance == this) Instance = nullptr;
}

void TutorialManager::OnCloned(const engine::CloneMap& map) {
  for (ObjectRef& stage : tutorials) map.Remap(stage);
  map.Remap(tutorialPassed);
  map.Remap(tutorialFailed);
  map.Remap(intro);
  map.Remap(titleIntro);
  map.Remap(descriptionIntro);
  map.Remap(title);
  map.Remap(description);
}

void TutorialManager::Start() {
  tutorialIndex = engine::Prefs::GetInt(kStagesKey, 0);
  // A damaged save may hold a negative stage: it starts the tutorial from the beginning.
  if (tutorialIndex < 0) {
    engine::Log::Warning("TutorialManager: stored stage ", tutorialIndex, " is negative; starting at stage 1");
    tutorialIndex = 0;
  }
  if (tutorialIndex == 0) {
    if (tutorialAnalytics) AnalyticsEvents::Send("tutorial_start", {{"tutorial_id", std::string(kTutorialId)}});
  } else if (tutorialIndex >= static_cast<int>(tutorials.size())) {
    // Progress beyond the last stage also plays the first one, but without the start event.
    tutorialIndex = 0;
  }
  ShowStage(tutorialIndex, true);
}

void TutorialManager::ShowStage(int index, bool show) {
  // The range check also covers an empty stage list, where even index 0 is outside.
  if (index < 0 || index >= static_cast<int>(tutorials.size())) return;
  if (engine::GameObject* stage = tutorials[static_cast<size_t>(index)].Get()) stage->SetActive(show);
}

// The size is cast before the subtraction, so an empty list gives -1 and not a huge unsigned
// number.
bool TutorialManager::IsFinal() const { return tutorialIndex == static_cast<int>(tutorials.size()) - 1; }

std::string TutorialManager::TitleText() const {
  return "Tutorial " + std::to_string(tutorialIndex + 1) + "/" + std::to_string(tutorials.size());
}

const char* TutorialManager::DescriptionText() const {
  if (tutorialIndex < 0 || tutorialIndex >= kStageCount) return tutorialDescriptions[0];
  return tutorialDescriptions[static_cast<size_t>(tutorialIndex)];
}

void TutorialManager::SetTexts() {
  if (engine::ui::Text* t = title.Get()) t->SetText(TitleText());
  if (engine::ui::Text* t = description.Get()) t->SetText(DescriptionText());
}

void TutorialManager::SetIntro() {
  if (engine::ui::Text* t = titleIntro.Get()) t->SetText(TitleText());
  if (engine::ui::Text* t = descriptionIntro.Get()) t->SetText(DescriptionText());
  DescrPause(true);
  if (engine::GameObject* panel = intro.Get()) panel->SetActive(true);
}

void TutorialManager::DescrPause(bool pause) {
  if (CarMovement* car = CarMovement::Instance) car->PauseGame(pause);
}

void TutorialManager::SetPassed(bool passed) {
  if (passed) {
    if (IsFinal()) {
      // Passing the last stage stores 0, so the next Start begins the tutorial again.
      engine::Prefs::SetInt(kStagesKey, 0);
      if (tutorialAnalytics) AnalyticsEvents::Send("tutorial_complete", {{"tutorial_id", std::string(kTutorialId)}});
    } else {
      // The stored number is the index of the stage to play next. Passing index 2 stores 3, and
      // the event carries the same 3, which is the passed stage's number counted from one.
      engine::Prefs::SetInt(kStagesKey, tutorialIndex + 1);
      if (tutorialAnalytics)
        AnalyticsEvents::Send("tutorial_step",
                              {{"tutorial_id", std::string(kTutorialId)}, {"step_index", tutorialIndex + 1}});
    }
  }
  // Both messages are set each time, so the one from an earlier attempt cannot stay visible beside
  // the new one.
  if (engine::GameObject* message = tutorialPassed.Get()) message->SetActive(passed);
  if (engine::GameObject* message = tutorialFailed.Get()) message->SetActive(!passed);
}

void TutorialManager::NextTutorial() {
  const int next = tutorialIndex + 1;
  // On the last stage nothing changes and it stays shown.
  if (next >= static_cast<int>(tutorials.size())) return;
  ShowStage(tutorialIndex, false);
  tutorialIndex = next;
  ShowStage(tutorialIndex, true);
}
