#pragma once
// Typed access to the "MenuActions" action map: the asset parsed from its constant text, the map,
// its fourteen actions looked up by name, and the "Gamepad" control scheme.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/action.h"

class MenuInputActions {
 public:
  // Operations in action order, each handed the action's callback context.
  class IMenuActionsActions {
   public:
    virtual ~IMenuActionsActions() = default;
    virtual void OnConfirm(const engine::CallbackContext& context) = 0;
    virtual void OnBack(const engine::CallbackContext& context) = 0;
    virtual void OnReset(const engine::CallbackContext& context) = 0;
    virtual void OnView(const engine::CallbackContext& context) = 0;
    virtual void OnRTrigger(const engine::CallbackContext& context) = 0;
    virtual void OnLTrigger(const engine::CallbackContext& context) = 0;
    virtual void OnRBack(const engine::CallbackContext& context) = 0;
    virtual void OnLBack(const engine::CallbackContext& context) = 0;
    virtual void OnOptions(const engine::CallbackContext& context) = 0;
    virtual void OnLArrow(const engine::CallbackContext& context) = 0;
    virtual void OnRArrow(const engine::CallbackContext& context) = 0;
    virtual void OnUArrow(const engine::CallbackContext& context) = 0;
    virtual void OnDArrow(const engine::CallbackContext& context) = 0;
    virtual void OnScrolling(const engine::CallbackContext& context) = 0;
  };

  // A light view of the "MenuActions" map.
  class MenuActionsActions {
   public:
    explicit MenuActionsActions(MenuInputActions* wrapper) : wrapper_(wrapper) {}
    engine::InputAction* Confirm() const { return wrapper_->action_[0]; }
    engine::InputAction* Back() const { return wrapper_->action_[1]; }
    engine::InputAction* Reset() const { return wrapper_->action_[2]; }
    engine::InputAction* View() const { return wrapper_->action_[3]; }
    engine::InputAction* RTrigger() const { return wrapper_->action_[4]; }
    engine::InputAction* LTrigger() const { return wrapper_->action_[5]; }
    engine::InputAction* RBack() const { return wrapper_->action_[6]; }
    engine::InputAction* LBack() const { return wrapper_->action_[7]; }
    engine::InputAction* Options() const { return wrapper_->action_[8]; }
    engine::InputAction* LArrow() const { return wrapper_->action_[9]; }
    engine::InputAction* RArrow() const { return wrapper_->action_[10]; }
    engine::InputAction* UArrow() const { return wrapper_->action_[11]; }
    engine::InputAction* DArrow() const { return wrapper_->action_[12]; }
    engine::InputAction* Scrolling() const { return wrapper_->action_[13]; }
    engine::InputActionMap* Get() const { return wrapper_->map_; }
    operator engine::InputActionMap*() const { return Get(); }  // NOLINT: a view reads as its map
    void Enable() const;
    void Disable() const;
    bool enabled() const;
    // Detaches the previous interface from every action's events, then attaches `instance`.
    void SetCallbacks(IMenuActionsActions* instance) const;

   private:
    MenuInputActions* wrapper_;
  };

  static constexpr int kActionCount = 14;
  static constexpr std::string_view kActionNames[kActionCount] = {
      "Confirm", "Back", "Reset", "View", "RTrigger", "LTrigger", "RBack", "LBack", "Options", "LArrow", "RArrow", "UArrow", "DArrow", "Scrolling"};

  MenuInputActions();
  ~MenuInputActions();
  MenuInputActions(const MenuInputActions&) = delete;
  MenuInputActions& operator=(const MenuInputActions&) = delete;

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

  MenuActionsActions MenuActions() { return MenuActionsActions(this); }

 private:
  engine::InputActionMap* map_ = nullptr;
  engine::InputAction* action_[kActionCount] = {};
  IMenuActionsActions* callbacks_ = nullptr;
  int gamepadSchemeIndex_ = -1;
  bool valid_ = false;
};
