/*
 * Passes the stage when the player's car reaches the finish, without consulting tutorialDone.
 */
#include "run/tutorial/Tutorial02.h"

void Tutorial02::ResetTutorial() {
  ClearFlags();
  LayCones();
}

void Tutorial02::FinishEntered(engine::Collider& other) {
  if (IsPlayer(other)) PassTutorial();
}
