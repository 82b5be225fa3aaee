/*
 * Adds a patrol to the stop stage: its reset runs the inherited one first, then resets the police.
 */
#include "run/tutorial/Tutorial05.h"

#include "engine/core/game_object.h"
#include "road/life/PolicePatrol.h"

void Tutorial05::OnCloned(const engine::CloneMap& map) {
  Tutorial03::OnCloned(map);
  map.Remap(policePatrol);
}

void Tutorial05::ResetTutorial() {
  Tutorial03::ResetTutorial();
  if (PolicePatrol* police = policePatrol.Get()) police->ResetPolice();
}
