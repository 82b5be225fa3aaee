/*
 * Forwards the road generator's questions and two commands to the current `CarMovement::Instance`,
 * which is looked up again on each call, so a replaced controller is picked up at once. The link
 * holds no state of its own. Without a controller the getters return fixed fallbacks and the
 * commands do nothing.
 */
#include "car/CarRoadLink.h"

#include "car/CarMovement.h"
#include "engine/core/game_object.h"

// The link is built on the first call and the same object is returned from then on, so callers may
// keep the reference.
CarRoadLink& CarRoadLink::Shared() {
  static CarRoadLink link;
  return link;
}

bool CarRoadLink::carLoaded() const { return CarMovement::Instance && CarMovement::Instance->carLoaded; }
// Unlike the other flags this one reads true without a controller, so a missing car looks like one
// still waiting to start.
bool CarRoadLink::startDelay() const { return !CarMovement::Instance || CarMovement::Instance->startDelay; }
bool CarRoadLink::gameEnded() const { return CarMovement::Instance && CarMovement::Instance->gameEnded; }
// The fallback is -1 here but 0 for `currentDiff`, so without a controller the two values differ.
int CarRoadLink::roadDiff() const { return CarMovement::Instance ? CarMovement::Instance->roadDiff : -1; }
int CarRoadLink::currentDiff() const { return CarMovement::Instance ? CarMovement::Instance->currentDiff : 0; }
int CarRoadLink::gotDonut() const { return CarMovement::Instance ? CarMovement::Instance->gotDonut : 0; }
void CarRoadLink::SetCarOnDirt(float value) {
  if (CarMovement::Instance) CarMovement::Instance->SetRoadDirt(value);
}
void CarRoadLink::AddDistance() {
  if (CarMovement::Instance) CarMovement::Instance->AddDistance();
}
// The pointer belongs to the controller and is null when there is none, so ask again rather than
// keep it across scenes.
engine::Transform* CarRoadLink::controllerTransform() const {
  return CarMovement::Instance ? &CarMovement::Instance->transform() : nullptr;
}
