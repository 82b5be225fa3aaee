#pragma once
// The common part of the game's typed action wrappers: one asset parsed from its constant text, one
// map in it with a fixed list of actions looked up by name, the asset's operations forwarded, the
// "Gamepad" control scheme looked up once, and a callback interface attached to every action's
// three events. A wrapper for a map derives from this and adds its view with one accessor per
// action.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/action.h"

namespace engine {

class ActionAssetWrapper {
 public:
  // `who` names the wrapper in the log when the text does not parse or an action is missing.
  ActionAssetWrapper(std::string_view assetText, std::string_view mapName, std::span<const std::string_view> actionNames,
                     std::string_view who);
  virtual ~ActionAssetWrapper();
  ActionAssetWrapper(const ActionAssetWrapper&) = delete;
  ActionAssetWrapper& operator=(const ActionAssetWrapper&) = delete;

  // False when the asset could not be built or lacks an action (logged at construction).
  bool valid() const { return valid_; }

  std::unique_ptr<InputActionAsset> asset;

  void Enable();
  void Disable();
  bool Contains(const InputAction* action) const;
  InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
  int FindBinding(const InputBinding& bindingMask, InputAction*& action) const;
  std::vector<const InputBinding*> bindings() const;
  std::optional<InputBinding> bindingMask() const;
  void SetBindingMask(std::optional<InputBinding> mask);
  std::optional<std::vector<InputDevice>> devices() const;
  void SetDevices(std::optional<std::vector<InputDevice>> devices);
  const std::vector<InputControlScheme>& controlSchemes() const;
  std::vector<InputAction*> actions() const;
  // The "Gamepad" scheme, looked up by name once; null when the asset has none.
  const InputControlScheme* GamepadScheme();
  void Dispose();

  // The map and its actions in list order; null after Dispose or when missing.
  InputActionMap* map() const { return map_; }
  InputAction* action(int index) const;
  void EnableMap() const;
  void DisableMap() const;
  bool mapEnabled() const;

  // Detaches the previously attached interface from every action's events, then attaches
  // `instance` (none when null): `call(index, context)` is run for each report of action `index`.
  void AttachCallbacks(const void* instance, std::function<void(int, const CallbackContext&)> call);

 private:
  InputActionMap* map_ = nullptr;
  std::vector<InputAction*> actions_;
  const void* callbacks_ = nullptr;
  int gamepadSchemeIndex_ = -1;
  bool valid_ = false;
};

}  // namespace engine
