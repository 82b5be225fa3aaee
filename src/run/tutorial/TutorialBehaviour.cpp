/*
 * Runs the attempts of a stage. Enabling it makes it the current Instance and resets it; a
 * collider entering its trigger goes to the subclass's FinishEntered, which can end the attempt
 * through PassTutorial or BreakTutorial. tutEnded lets only the first ending reach the car, until
 * ClearFlags opens a new attempt.
 */
#include "run/tutorial/TutorialBehaviour.h"

#include "car/CarMovement.h"
#include "car/CollisionType.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "run/tutorial/TutorialCones.h"
#include "run/tutorial/TutorialManager.h"

TutorialBehaviour* TutorialBehaviour::Instance = nullptr;

void TutorialBehaviour::OnEnable() {
  Instance = this;
  ResetTutorial();
}

void TutorialBehaviour::Start() { StartSequence("IntroDelay", IntroDelay()); }

engine::Sequence TutorialBehaviour::IntroDelay() {
  co_await engine::WaitSeconds(kIntroDelay);
  if (TutorialManager* manager = TutorialManager::Instance) manager->SetIntro();
}

void TutorialBehaviour::OnDestroy() {
  // Another stage may have been enabled since and own the pointer; it must keep it.
  if (Instance == this) Instance = nullptr;
}

void TutorialBehaviour::OnCloned(const engine::CloneMap& map) { map.Remap(cones); }

void TutorialBehaviour::PassTutorial() {
  if (tutEnded) return;
  if (CarMovement* car = CarMovement::Instance) car->TutorialEnded(true);
  tutEnded = true;
}

void TutorialBehaviour::BreakTutorial() {
  if (tutEnded) return;
  if (CarMovement* car = CarMovement::Instance) car->TutorialEnded(false);
  tutEnded = true;
}

void TutorialBehaviour::OnTriggerEnter(engine::Collider& other) { FinishEntered(other); }

bool TutorialBehaviour::IsPlayer(const engine::Collider& other) {
  return CollisionKindOf(other.gameObject()) == ECollisionType::Player;
}

void TutorialBehaviour::ClearFlags() {
  tutorialDone = false;
  tutEnded = false;
  tutReseting = false;
}

void TutorialBehaviour::LayCones() {
  if (TutorialCones* lane = cones.Get()) lane->SetCones();
}

void TutorialBehaviour::EndWhenDone(const engine::Collider& other) {
  // Without this, any other collider crossing the line could end the attempt.
  if (!IsPlayer(other)) return;
  if (tutorialDone) PassTutorial();
  else BreakTutorial();
}
