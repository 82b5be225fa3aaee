/*
 * Marks the stage done when the player's collider enters; other colliders and an empty stage
 * reference change nothing.
 */
#include "run/tutorial/TutorialPicked.h"

#include "engine/core/game_object.h"
#include "run/tutorial/TutorialBehaviour.h"

void TutorialPicked::OnCloned(const engine::CloneMap& map) { map.Remap(tutorialObject); }

void TutorialPicked::OnTriggerEnter(engine::Collider& other) {
  if (!TutorialBehaviour::IsPlayer(other)) return;
  if (TutorialBehaviour* stage = tutorialObject.Get()) stage->SetDone();
}
