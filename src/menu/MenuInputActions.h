#pragma once
// Typed access to the "MenuActions" action map: the asset parsed from its constant text, the map,
// its fourteen actions looked up by name, and the "Gamepad" control scheme.
#include <string_view>

#include "engine/input/action_wrapper.h"

class MenuInputActions : public engine::ActionAssetWrapper {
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
    engine::InputAction* Confirm() const { return wrapper_->action(0); }
    engine::InputAction* Back() const { return wrapper_->action(1); }
    engine::InputAction* Reset() const { return wrapper_->action(2); }
    engine::InputAction* View() const { return wrapper_->action(3); }
    engine::InputAction* RTrigger() const { return wrapper_->action(4); }
    engine::InputAction* LTrigger() const { return wrapper_->action(5); }
    engine::InputAction* RBack() const { return wrapper_->action(6); }
    engine::InputAction* LBack() const { return wrapper_->action(7); }
    engine::InputAction* Options() const { return wrapper_->action(8); }
    engine::InputAction* LArrow() const { return wrapper_->action(9); }
    engine::InputAction* RArrow() const { return wrapper_->action(10); }
    engine::InputAction* UArrow() const { return wrapper_->action(11); }
    engine::InputAction* DArrow() const { return wrapper_->action(12); }
    engine::InputAction* Scrolling() const { return wrapper_->action(13); }
    engine::InputActionMap* Get() const { return wrapper_->map(); }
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

  MenuActionsActions MenuActions() { return MenuActionsActions(this); }
};
