/*
 * Parses the menu's input asset from constant text, resolves its map and actions by name into a
 * fixed array, and passes queries and switches on to the asset. With no asset, after a failed
 * parse or a Dispose, the forwarding methods do nothing or give an empty answer. One index order
 * ties together the action names, the typed accessors and the callback table. SetCallbacks hooks a
 * single interface at a time into the started, performed and canceled events.
 */
#include "menu/MenuInputActions.h"

#include "menu/MenuActionsAsset.h"
#include "engine/core/log.h"

// An early return leaves valid_ false. After a missing map or action the asset itself still
// exists, and the slots from the missing action onward stay null, so check valid() before relying
// on the accessors.
MenuInputActions::MenuInputActions() {
  std::string error;
  asset = engine::InputActionAsset::FromJson(kMenuActionsAsset, &error);
  if (!asset) {
    engine::Log::Error("MenuInputActions: the menu actions do not parse: ", error);
    return;
  }
  map_ = asset->FindActionMap("MenuActions", true);
  if (!map_) return;
  for (int i = 0; i < kActionCount; ++i) {
    action_[i] = map_->FindAction(kActionNames[i], true);
    if (!action_[i]) return;
  }
  valid_ = true;
}

MenuInputActions::~MenuInputActions() { Dispose(); }

// Disables the asset before freeing it, then drops the raw map and action pointers, which must not
// be used once the asset is gone. A second call finds no asset and changes nothing, so the
// destructor may follow an explicit Dispose.
void MenuInputActions::Dispose() {
  if (asset) asset->Disable();
  asset.reset();
  map_ = nullptr;
  for (auto*& a : action_) a = nullptr;
  valid_ = false;
}

void MenuInputActions::Enable() {
  if (asset) asset->Enable();
}
void MenuInputActions::Disable() {
  if (asset) asset->Disable();
}
bool MenuInputActions::Contains(const engine::InputAction* action) const {
  return asset && asset->Contains(action);
}
engine::InputAction* MenuInputActions::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
  return asset ? asset->FindAction(actionNameOrId, throwIfNotFound) : nullptr;
}
int MenuInputActions::FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const {
  action = nullptr;
  return asset ? asset->FindBinding(mask, action) : -1;
}
std::vector<const engine::InputBinding*> MenuInputActions::bindings() const {
  return asset ? asset->bindings() : std::vector<const engine::InputBinding*>{};
}
std::optional<engine::InputBinding> MenuInputActions::bindingMask() const {
  return asset ? asset->bindingMask() : std::nullopt;
}
void MenuInputActions::SetBindingMask(std::optional<engine::InputBinding> mask) {
  if (asset) asset->SetBindingMask(std::move(mask));
}
std::optional<std::vector<engine::InputDevice>> MenuInputActions::devices() const {
  return asset ? asset->devices() : std::nullopt;
}
void MenuInputActions::SetDevices(std::optional<std::vector<engine::InputDevice>> devices) {
  if (asset) asset->SetDevices(std::move(devices));
}
const std::vector<engine::InputControlScheme>& MenuInputActions::controlSchemes() const {
  // Gives the returned reference something lasting to refer to when there is no asset.
  static const std::vector<engine::InputControlScheme> none;
  return asset ? asset->controlSchemes() : none;
}
std::vector<engine::InputAction*> MenuInputActions::actions() const {
  return asset ? asset->actions() : std::vector<engine::InputAction*>{};
}

const engine::InputControlScheme* MenuInputActions::GamepadScheme() {
  if (!asset) return nullptr;
  if (gamepadSchemeIndex_ == -1) gamepadSchemeIndex_ = asset->FindControlSchemeIndex("Gamepad");
  if (gamepadSchemeIndex_ < 0) return nullptr;
  return &asset->controlSchemes()[gamepadSchemeIndex_];
}

void MenuInputActions::MenuActionsActions::Enable() const {
  if (Get()) Get()->Enable();
}
void MenuInputActions::MenuActionsActions::Disable() const {
  if (Get()) Get()->Disable();
}
bool MenuInputActions::MenuActionsActions::enabled() const { return Get() && Get()->enabled(); }

// Passing null just detaches the present interface. Passing the same one again does not double its
// calls, because its handlers are removed before they are added.
void MenuInputActions::MenuActionsActions::SetCallbacks(IMenuActionsActions* instance) const {
  using Fn = void (IMenuActionsActions::*)(const engine::CallbackContext&);
  // Must keep the order of kActionNames: index 4 is "RTrigger" there and OnRTrigger here.
  static constexpr Fn kOps[kActionCount] = {
      &IMenuActionsActions::OnConfirm,
      &IMenuActionsActions::OnBack,
      &IMenuActionsActions::OnReset,
      &IMenuActionsActions::OnView,
      &IMenuActionsActions::OnRTrigger,
      &IMenuActionsActions::OnLTrigger,
      &IMenuActionsActions::OnRBack,
      &IMenuActionsActions::OnLBack,
      &IMenuActionsActions::OnOptions,
      &IMenuActionsActions::OnLArrow,
      &IMenuActionsActions::OnRArrow,
      &IMenuActionsActions::OnUArrow,
      &IMenuActionsActions::OnDArrow,
      &IMenuActionsActions::OnScrolling};
  if (IMenuActionsActions* previous = wrapper_->callbacks_) {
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
    // Captures the raw interface pointer, so the interface must stay alive until another one or
    // null is set. It is also the owner key by which the handlers are removed later.
    auto call = [instance, op](const engine::CallbackContext& c) { (instance->*op)(c); };
    action->started.Add(call, instance);
    action->performed.Add(call, instance);
    action->canceled.Add(call, instance);
  }
}
