#include "car/IngameInputActions.h"

#include "car/DrivingActionsAsset.h"
#include "engine/core/log.h"

IngameInputActions::IngameInputActions() {
  std::string error;
  asset = engine::InputActionAsset::FromJson(kDrivingActionsAsset, &error);
  if (!asset) {
    engine::Log::Error("IngameInputActions: the driving actions do not parse: ", error);
    return;
  }
  map_ = asset->FindActionMap("Driving", true);
  if (!map_) return;
  for (int i = 0; i < kActionCount; ++i) {
    action_[i] = map_->FindAction(kActionNames[i], true);
    if (!action_[i]) return;
  }
  valid_ = true;
}

IngameInputActions::~IngameInputActions() { Dispose(); }

void IngameInputActions::Dispose() {
  if (asset) asset->Disable();
  asset.reset();
  map_ = nullptr;
  for (auto*& a : action_) a = nullptr;
  valid_ = false;
}

void IngameInputActions::Enable() {
  if (asset) asset->Enable();
}
void IngameInputActions::Disable() {
  if (asset) asset->Disable();
}
bool IngameInputActions::Contains(const engine::InputAction* action) const {
  return asset && asset->Contains(action);
}
engine::InputAction* IngameInputActions::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
  return asset ? asset->FindAction(actionNameOrId, throwIfNotFound) : nullptr;
}
int IngameInputActions::FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const {
  action = nullptr;
  return asset ? asset->FindBinding(mask, action) : -1;
}
std::vector<const engine::InputBinding*> IngameInputActions::bindings() const {
  return asset ? asset->bindings() : std::vector<const engine::InputBinding*>{};
}
std::optional<engine::InputBinding> IngameInputActions::bindingMask() const {
  return asset ? asset->bindingMask() : std::nullopt;
}
void IngameInputActions::SetBindingMask(std::optional<engine::InputBinding> mask) {
  if (asset) asset->SetBindingMask(std::move(mask));
}
std::optional<std::vector<engine::InputDevice>> IngameInputActions::devices() const {
  return asset ? asset->devices() : std::nullopt;
}
void IngameInputActions::SetDevices(std::optional<std::vector<engine::InputDevice>> devices) {
  if (asset) asset->SetDevices(std::move(devices));
}
const std::vector<engine::InputControlScheme>& IngameInputActions::controlSchemes() const {
  static const std::vector<engine::InputControlScheme> none;
  return asset ? asset->controlSchemes() : none;
}
std::vector<engine::InputAction*> IngameInputActions::actions() const {
  return asset ? asset->actions() : std::vector<engine::InputAction*>{};
}

const engine::InputControlScheme* IngameInputActions::GamepadScheme() {
  if (!asset) return nullptr;
  if (gamepadSchemeIndex_ == -1) gamepadSchemeIndex_ = asset->FindControlSchemeIndex("Gamepad");
  if (gamepadSchemeIndex_ < 0) return nullptr;
  return &asset->controlSchemes()[gamepadSchemeIndex_];
}

void IngameInputActions::DrivingActions::Enable() const {
  if (Get()) Get()->Enable();
}
void IngameInputActions::DrivingActions::Disable() const {
  if (Get()) Get()->Disable();
}
bool IngameInputActions::DrivingActions::enabled() const { return Get() && Get()->enabled(); }

void IngameInputActions::DrivingActions::SetCallbacks(IDrivingActions* instance) const {
  using Fn = void (IDrivingActions::*)(const engine::CallbackContext&);
  static constexpr Fn kOps[kActionCount] = {
      &IDrivingActions::OnLeftStick,     &IDrivingActions::OnBrake,          &IDrivingActions::OnDrift,
      &IDrivingActions::OnLeftSteer,     &IDrivingActions::OnRightSteer,     &IDrivingActions::OnConfirm,
      &IDrivingActions::OnBack,          &IDrivingActions::OnReset,          &IDrivingActions::OnView,
      &IDrivingActions::OnOptions,       &IDrivingActions::OnKBLeftSteer,    &IDrivingActions::OnKBRightSteer,
      &IDrivingActions::OnLeftSteerPress, &IDrivingActions::OnRightSteerPress};
  if (IDrivingActions* previous = wrapper_->callbacks_) {
    for (engine::InputAction* action : wrapper_->action_) {
      if (!action) continue;
      action->started.RemoveOwner(previous);
      action->performed.RemoveOwner(previous);
      action->canceled.RemoveOwner(previous);
    }
  }
  wrapper_->callbacks_ = instance;
  if (!instance) return;
  for (int i = 0; i < kActionCount; ++i) {
    engine::InputAction* action = wrapper_->action_[i];
    if (!action) continue;
    const Fn op = kOps[i];
    auto call = [instance, op](const engine::CallbackContext& c) { (instance->*op)(c); };
    action->started.Add(call, instance);
    action->performed.Add(call, instance);
    action->canceled.Add(call, instance);
  }
}
