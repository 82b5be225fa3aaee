/*
 * Connects the constant action asset to typed callbacks. The constructor gives the asset text, map
 * name and action names to the base class, and the `DrivingActions` view passes its calls on to
 * the wrapper it was made from. The view holds only a pointer, so it must not outlive that
 * wrapper.
 */
#include "car/IngameInputActions.h"

#include "car/DrivingActionsAsset.h"

IngameInputActions::IngameInputActions()
    : ActionAssetWrapper(kDrivingActionsAsset, "Driving", kActionNames, "IngameInputActions") {}

void IngameInputActions::DrivingActions::Enable() const { wrapper_->EnableMap(); }
void IngameInputActions::DrivingActions::Disable() const { wrapper_->DisableMap(); }
bool IngameInputActions::DrivingActions::enabled() const { return wrapper_->mapEnabled(); }

void IngameInputActions::DrivingActions::SetCallbacks(IDrivingActions* instance) const {
  using Fn = void (IDrivingActions::*)(const engine::CallbackContext&);
  // The position in this table is the action index, in the same order as `kActionNames`: index 1
  // is "Brake" and calls `OnBrake`. All entries have the same type, so a swapped pair would still
  // compile and send actions to the wrong operation. A new action needs an entry here, in the name
  // list and in the view, and a higher `kActionCount`.
  static constexpr Fn kOps[kActionCount] = {
      &IDrivingActions::OnLeftStick,     &IDrivingActions::OnBrake,          &IDrivingActions::OnDrift,
      &IDrivingActions::OnLeftSteer,     &IDrivingActions::OnRightSteer,     &IDrivingActions::OnConfirm,
      &IDrivingActions::OnBack,          &IDrivingActions::OnReset,          &IDrivingActions::OnView,
      &IDrivingActions::OnOptions,       &IDrivingActions::OnKBLeftSteer,    &IDrivingActions::OnKBRightSteer,
      &IDrivingActions::OnLeftSteerPress, &IDrivingActions::OnRightSteerPress};
  // The lambda keeps the bare `instance` pointer, so the receiver must stay alive for as long as
  // it is attached. The table is static and needs no capture.
  wrapper_->AttachCallbacks(instance, [instance](int index, const engine::CallbackContext& c) {
    (instance->*kOps[index])(c);
  });
}
