/*
 * Begins an attempt by clearing the stage's flags, then switches its objects on, restacks the
 * tyres and lays the cones. Empty references are skipped, so a missing object does not stop the
 * rest.
 */
#include "run/tutorial/TutorialLearner.h"

#include "engine/core/game_object.h"
#include "road/life/TireStack.h"

void TutorialLearner::OnCloned(const engine::CloneMap& map) {
  TutorialBehaviour::OnCloned(map);
  for (auto& o : onResetOn) map.Remap(o);
  for (auto& t : TiresOn) map.Remap(t);
}

void TutorialLearner::ResetTutorial() {
  ClearFlags();
  for (auto& o : onResetOn)
    if (engine::GameObject* object = o.Get()) object->SetActive(true);
  for (auto& t : TiresOn)
    if (TireStack* stack = t.Get()) stack->ResetTires();
  LayCones();
}

void TutorialLearner::FinishEntered(engine::Collider& other) {
  EndWhenDone(other);
}
