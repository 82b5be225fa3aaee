/*
 * Loads an action asset, picks one map and a fixed list of its actions, and hands those out by
 * index. The constructor stops at the first failure and sets `valid_` only once every listed
 * action is found. Most other calls forward to the asset or map, and without one they do nothing
 * or return false, null, -1 or an empty result. AttachCallbacks routes the events of the listed
 * actions to one receiver at a time.
 */
#include "engine/input/action_wrapper.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

ActionAssetWrapper::ActionAssetWrapper(std::string_view assetText, std::string_view mapName,
                                       std::span<const std::string_view> actionNames, std::string_view who)
    : actions_(actionNames.size(), nullptr) {
  std::string error;
  asset = InputActionAsset::FromJson(assetText, &error);
  if (!asset) {
    Log::Error(who, ": the actions do not parse: ", error);
    return;
  }
  map_ = asset->FindActionMap(mapName, true);
  if (!map_) return;
  for (size_t i = 0; i < actionNames.size(); ++i) {
    actions_[i] = map_->FindAction(actionNames[i], true);
    // The slots after a missing action stay null and `valid_` stays false, but the asset remains
    // loaded.
    if (!actions_[i]) return;
  }
  valid_ = true;
}

ActionAssetWrapper::~ActionAssetWrapper() { Dispose(); }

void ActionAssetWrapper::Dispose() {
  // Disabling comes first, while the actions and their handlers still exist, so an action under
  // way can report its cancel. The reset then destroys them, and the raw pointers below are
  // cleared so none dangles. A second call finds no asset and changes nothing.
  if (asset) asset->Disable();
  asset.reset();
  map_ = nullptr;
  for (auto*& a : actions_) a = nullptr;
  callbacks_ = nullptr;
  valid_ = false;
}

InputAction* ActionAssetWrapper::action(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= actions_.size()) return nullptr;
  return actions_[static_cast<size_t>(index)];
}

void ActionAssetWrapper::Enable() {
  if (asset) asset->Enable();
}
void ActionAssetWrapper::Disable() {
  if (asset) asset->Disable();
}
bool ActionAssetWrapper::Contains(const InputAction* a) const { return asset && asset->Contains(a); }
InputAction* ActionAssetWrapper::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
  return asset ? asset->FindAction(actionNameOrId, throwIfNotFound) : nullptr;
}
int ActionAssetWrapper::FindBinding(const InputBinding& mask, InputAction*& found) const {
  // Cleared first so that the caller gets null even when there is no asset to search.
  found = nullptr;
  return asset ? asset->FindBinding(mask, found) : -1;
}
std::vector<const InputBinding*> ActionAssetWrapper::bindings() const {
  return asset ? asset->bindings() : std::vector<const InputBinding*>{};
}
std::optional<InputBinding> ActionAssetWrapper::bindingMask() const {
  return asset ? asset->bindingMask() : std::nullopt;
}
void ActionAssetWrapper::SetBindingMask(std::optional<InputBinding> mask) {
  if (asset) asset->SetBindingMask(std::move(mask));
}
std::optional<std::vector<InputDevice>> ActionAssetWrapper::devices() const {
  return asset ? asset->devices() : std::nullopt;
}
void ActionAssetWrapper::SetDevices(std::optional<std::vector<InputDevice>> devices) {
  if (asset) asset->SetDevices(std::move(devices));
}
const std::vector<InputControlScheme>& ActionAssetWrapper::controlSchemes() const {
  // Gives the returned reference something lasting to refer to when there is no asset.
  static const std::vector<InputControlScheme> none;
  return asset ? asset->controlSchemes() : none;
}
std::vector<InputAction*> ActionAssetWrapper::actions() const {
  return asset ? asset->actions() : std::vector<InputAction*>{};
}

const InputControlScheme* ActionAssetWrapper::GamepadScheme() {
  if (!asset) return nullptr;
  // The index is kept after the first successful search; while it is -1, each call searches again.
  if (gamepadSchemeIndex_ == -1) gamepadSchemeIndex_ = asset->FindControlSchemeIndex("Gamepad");
  if (gamepadSchemeIndex_ < 0) return nullptr;
  return &asset->controlSchemes()[static_cast<size_t>(gamepadSchemeIndex_)];
}

void ActionAssetWrapper::EnableMap() const {
  if (map_) map_->Enable();
}
void ActionAssetWrapper::DisableMap() const {
  if (map_) map_->Disable();
}
bool ActionAssetWrapper::mapEnabled() const { return map_ && map_->enabled(); }

void ActionAssetWrapper::AttachCallbacks(const void* instance, std::function<void(int, const CallbackContext&)> call) {
  // The previous receiver's address is the owner key under which its handlers were added, so it
  // must be used before being overwritten. A null `instance` thus only detaches.
  if (callbacks_) {
    for (InputAction* a : actions_) {
      if (!a) continue;
      a->started.RemoveOwner(callbacks_);
      a->performed.RemoveOwner(callbacks_);
      a->canceled.RemoveOwner(callbacks_);
    }
  }
  callbacks_ = instance;
  if (!instance || !call) return;
  for (size_t i = 0; i < actions_.size(); ++i) {
    InputAction* a = actions_[i];
    if (!a) continue;
    // Each handler holds its own copy of `call` and the action's position in the name list, so the
    // receiver can tell the actions apart by number.
    auto one = [call, index = static_cast<int>(i)](const CallbackContext& c) { call(index, c); };
    a->started.Add(one, instance);
    a->performed.Add(one, instance);
    a->canceled.Add(one, instance);
  }
}

}  // namespace engine
