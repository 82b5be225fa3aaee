/*
 * Shows the left or right alert objects and hides them again through named sequences. A fuel
 * request shows its object at once and restarts one shared timer; service and special requests go
 * through ShowCooled, which keeps a separate clock and hide sequence for each side. SideAlertsLink
 * carries the road's requests to the scene's IngameController.
 */
#include "run/SideAlerts.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "run/IngameController.h"

namespace {
void Show(const SideAlerts::ObjectRef& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}
}  // namespace

void SideAlerts::FuelAnimation(bool right) {
  Show(right ? fuelR : fuelL, true);
  // One timer serves both sides, so a new request extends both: left at game time 0 and right at 6
  // are hidden together at 16.
  StopSequence("FuelHide");
  StartSequence("FuelHide", HideFuel());
}

engine::Sequence SideAlerts::HideFuel() {
  co_await engine::WaitSeconds(kFuelSeconds);
  Show(fuelL, false);
  Show(fuelR, false);
}

void SideAlerts::FuelAnimationOff() {
  StopSequence("FuelHide");
  Show(fuelL, false);
  Show(fuelR, false);
}

void SideAlerts::ServiceAnimation(bool right) {
  if (right) ShowCooled(serviceR, serviceRAlert_, "ServiceRHide");
  else ShowCooled(serviceL, serviceLAlert_, "ServiceLHide");
}

void SideAlerts::SpecialAnimation(bool right) {
  if (right) ShowCooled(specialR, specialRAlert_, "SpecialRHide");
  else ShowCooled(specialL, specialLAlert_, "SpecialLHide");
}

// The clock is stamped only when a request gets through, so refused ones do not lengthen the wait.
// Shown at 100, the alert goes at 104; a request at 103 is ignored and one at 104.25 shows it
// again.
void SideAlerts::ShowCooled(ObjectRef& object, Alert& alert, std::string_view hideName) {
  const double now = engine::Time::realtimeSinceStartup();
  if (now - alert.shownAt < kCoolDownSeconds) return;
  alert.shownAt = now;
  Show(object, true);
  StopSequence(hideName);
  StartSequence(hideName, HideAfter(object));
}

engine::Sequence SideAlerts::HideAfter(ObjectRef object) {
  co_await engine::WaitRealSeconds(kAlertSeconds);
  Show(object, false);
}

SideAlertsLink& SideAlertsLink::Shared() {
  static SideAlertsLink link;
  return link;
}

void SideAlertsLink::FuelAnimation(bool right) {
  if (IngameController* ic = IngameController::Instance) ic->FuelAnimation(right);
}
void SideAlertsLink::ServiceAnimation(bool right) {
  if (IngameController* ic = IngameController::Instance) ic->ServiceAnimation(right);
}
void SideAlertsLink::SpecialAnimation(bool right) {
  if (IngameController* ic = IngameController::Instance) ic->SpecialAnimation(right);
}
void SideAlertsLink::PoliceAnimation(bool right) {
  if (IngameController* ic = IngameController::Instance) ic->PoliceAnimation(right);
}
