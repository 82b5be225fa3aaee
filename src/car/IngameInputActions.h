#pragma once
// Typed access to the "Driving" action map: the asset parsed from its constant text, the map, its
// fourteen actions looked up by name, and the "Gamepad" control scheme.
#include <string_view>

#include "engine/input/action_wrapper.h"

class IngameInputActions : public engine::ActionAssetWrapper {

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
    engine::InputAction* LeftStick() const { return wrapper_->action(0); }
    engine::InputAction* Brake() const { return wrapper_->action(1); }
    engine::InputAction* Drift() const { return wrapper_->action(2); }
    engine::InputAction* LeftSteer() const { return wrapper_->action(3); }
    engine::InputAction* RightSteer() const { return wrapper_->action(4); }
    engine::InputAction* Confirm() const { return wrapper_->action(5); }
    engine::InputAction* Back() const { return wrapper_->action(6); }
    engine::InputAction* Reset() const { return wrapper_->action(7); }
    engine::InputAction* View() const { return wrapper_->action(8); }
    engine::InputAction* Options() const { return wrapper_->action(9); }
    engine::InputAction* KBLeftSteer() const { return wrapper_->action(10); }
    engine::InputAction* KBRightSteer() const { return wrapper_->action(11); }
    engine::InputAction* LeftSteerPress() const { return wrapper_->action(12); }
    engine::InputAction* RightSteerPress() const { return wrapper_->action(13); }
    engine::InputActionMap* Get() const { return wrapper_->map(); }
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

  DrivingActions Driving() { return DrivingActions(this); }
};
