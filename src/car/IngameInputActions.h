#pragma once
// Typed access to the "Driving" action map: the asset parsed from its constant text, the map, its
// fourteen actions looked up by name, and the "Gamepad" control scheme.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/action.h"

class IngameInputActions {
 public:
  // Operations in action order, each handed the action's callback context.
  class IDrivingActions {
   public:
    virtual ~IDrivingActions() = default;
    virtual void OnLeftStick(const engine::CallbackContext& context) = 0;
    virtual void OnBrake(const engine::CallbackContext& context) = 0;
    virtual void OnDrift(const engine::CallbackContext& context) = 0;
    virtual void OnLeftSteer(const engine::CallbackContext& context) = 0;
    virtual void OnRightSteer(const engine::CallbackContext& context) = 0;
    virtual void OnConfirm(const engine::CallbackContext& context) = 0;
    virtual void OnBack(const engine::CallbackContext& context) = 0;
    virtual void OnReset(const engine::CallbackContext& context) = 0;
    virtual void OnView(const engine::CallbackContext& context) = 0;
    virtual void OnOptions(const engine::CallbackContext& context) = 0;
    virtual void OnKBLeftSteer(const engine::CallbackContext& context) = 0;
    virtual void OnKBRightSteer(const engine::CallbackContext& context) = 0;
    virtual void OnLeftSteerPress(const engine::CallbackContext& context) = 0;
    virtual void OnRightSteerPress(const engine::CallbackContext& context) = 0;
  };

  // A light view of the "Driving" map.
  class DrivingActions {
   public:
    explicit DrivingActions(IngameInputActions* wrapper) : wrapper_(wrapper) {}
    engine::InputAction* LeftStick() const { return wrapper_->action_[0]; }
    engine::InputAction* Brake() const { return wrapper_->action_[1]; }
    engine::InputAction* Drift() const { return wrapper_->action_[2]; }
    engine::InputAction* LeftSteer() const { return wrapper_->action_[3]; }
    engine::InputAction* RightSteer() const { return wrapper_->action_[4]; }
    engine::InputAction* Confirm() const { return wrapper_->action_[5]; }
    engine::InputAction* Back() const { return wrapper_->action_[6]; }
    engine::InputAction* Reset() const { return wrapper_->action_[7]; }
    engine::InputAction* View() const { return wrapper_->action_[8]; }
    engine::InputAction* Options() const { return wrapper_->action_[9]; }
    engine::InputAction* KBLeftSteer() const { return wrapper_->action_[10]; }
    engine::InputAction* KBRightSteer() const { return wrapper_->action_[11]; }
    engine::InputAction* LeftSteerPress() const { return wrapper_->action_[12]; }
    engine::InputAction* RightSteerPress() const { return wrapper_->action_[13]; }
    engine::InputActionMap* Get() const { return wrapper_->map_; }
    operator engine::InputActionMap*() const { return Get(); }  // NOLINT: a view reads as its map
    void Enable() const;
    void Disable() const;
    bool enabled() const;
    // Detaches the previous interface from every action's events, then attaches `instance`.
    void SetCallbacks(IDrivingActions* instance) const;

   private:
    IngameInputActions* wrapper_;
  };

  static constexpr int kActionCount = 14;
  static constexpr std::string_view kActionNames[kActionCount] = {
      "LeftStick", "Brake",  "Drift", "LeftSteer", "RightSteer",  "Confirm",        "Back",
      "Reset",     "View",   "Options", "KBLeftSteer", "KBRightSteer", "LeftSteerPress", "RightSteerPress"};

  IngameInputActions();
  ~IngameInputActions();
  IngameInputActions(const IngameInputActions&) = delete;
  IngameInputActions& operator=(const IngameInputActions&) = delete;

  // False when the asset could not be built or lacks an action (logged at construction).
  bool valid() const { return valid_; }

  std::unique_ptr<engine::InputActionAsset> asset;

  void Enable();
  void Disable();
  bool Contains(const engine::InputAction* action) const;
  engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
  int FindBinding(const engine::InputBinding& bindingMask, engine::InputAction*& action) const;
  std::vector<const engine::InputBinding*> bindings() const;
  std::optional<engine::InputBinding> bindingMask() const;
  void SetBindingMask(std::optional<engine::InputBinding> mask);
  std::optional<std::vector<engine::InputDevice>> devices() const;
  void SetDevices(std::optional<std::vector<engine::InputDevice>> devices);
  const std::vector<engine::InputControlScheme>& controlSchemes() const;
  std::vector<engine::InputAction*> actions() const;
  // The "Gamepad" scheme, looked up by name once; null when the asset has none.
  const engine::InputControlScheme* GamepadScheme();
  void Dispose();

  DrivingActions Driving() { return DrivingActions(this); }

 private:
  engine::InputActionMap* map_ = nullptr;
  engine::InputAction* action_[kActionCount] = {};
  IDrivingActions* callbacks_ = nullptr;
  int gamepadSchemeIndex_ = -1;
  bool valid_ = false;
};
