/*
 * Resets flags, furniture, stop and cones for each attempt, and lets the base class judge the
 * finish by tutorialDone.
 */
#include "run/tutorial/Tutorial03.h"

#include "engine/core/game_object.h"
#include "road/roadside/GasStation.h"

void Tutorial03::OnCloned(const engine::CloneMap& map) {
  // The base class remaps the cones.
  TutorialBehaviour::OnCloned(map);
  for (auto& o : onResetOn) map.Remap(o);
  map.Remap(gasStation);
}

void Tutorial03::ResetTutorial() {
  ClearFlags();
  for (auto& o : onResetOn)
    if (engine::GameObject* object = o.Get()) object->SetActive(true);
  if (GasStation* stop = gasStation.Get()) stop->ResetGas();
  LayCones();
}

void Tutorial03::FinishEntered(engine::Collider& other) {
  EndWhenDone(other);
}
