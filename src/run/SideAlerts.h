#pragma once
// The side alerts of the run screen that announce a big stop on the left or the right of the
// road: fuel (shown until 10 s of game time later, both sides at once), service and special (a
// doughnut shop, a junkyard or a police post: 4 s each). An alert asked for again within 4.25 s of
// real time of its last showing is left as it is, so a stop spawning on the next planes does not
// restart it.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "road/RoadLinks.h"

namespace engine {
class GameObject;
}

class SideAlerts : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr double kFuelSeconds = 10;      // game time
  static constexpr double kAlertSeconds = 4;      // real time
  static constexpr double kCoolDownSeconds = 4.25;  // real time

  // ---- scene content ----
  ObjectRef fuelL, fuelR, serviceL, serviceR, specialL, specialR;

  void FuelAnimation(bool right);
  void ServiceAnimation(bool right);
  void SpecialAnimation(bool right);
  // Police posts share the special alert and its clock.
  void PoliceAnimation(bool right) { SpecialAnimation(right); }
  // Both fuel alerts off now (the car refuelled or missed the station).
  void FuelAnimationOff();

 private:
  // One alert with its cool-down: when it was last shown, in real seconds.
  struct Alert {
    double shownAt = -1e9;
  };
  void ShowCooled(ObjectRef& object, Alert& alert, std::string_view hideName);
  engine::Sequence HideFuel();
  engine::Sequence HideAfter(ObjectRef object);

  Alert serviceLAlert_, serviceRAlert_, specialLAlert_, specialRAlert_;
};

// The road's view of the run screen's alerts: each call goes to the scene's IngameController and
// is skipped when there is none (a road without a run screen).
class SideAlertsLink final : public RoadAlertLink {
 public:
  static SideAlertsLink& Shared();
  void FuelAnimation(bool right) override;
  void ServiceAnimation(bool right) override;
  void SpecialAnimation(bool right) override;
  void PoliceAnimation(bool right) override;
};
