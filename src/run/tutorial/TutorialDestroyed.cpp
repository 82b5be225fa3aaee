/*
 * Turns the call into the stage's done mark; an empty stage reference makes it do nothing.
 */
#include "run/tutorial/TutorialDestroyed.h"

#include "engine/core/game_object.h"
#include "run/tutorial/TutorialBehaviour.h"

void TutorialDestroyed::OnCloned(const engine::CloneMap& map) { map.Remap(tutorialObject); }

void TutorialDestroyed::Destroyed() {
  if (TutorialBehaviour* stage = tutorialObject.Get()) stage->SetDone();
}
