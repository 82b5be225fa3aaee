#pragma once
// Typed access to the "PhotoMode" action map: the asset parsed from its constant text, the map, its
// twelve actions looked up by name, and the "Gamepad" control scheme.
#include <string_view>

#include "engine/input/action_wrapper.h"

class PMInputActions : public engine::ActionAssetWrapper {
 public:
  // Operations in action order, each handed the action's callback context.
  class IPhotoModeActions {
   public:
    virtual ~IPhotoModeActions() = default;
    virtual void OnShoot(const engine::CallbackContext& context) = 0;
    virtual void OnRotateHorizontal(const engine::CallbackContext& context) = 0;
    virtual void OnRotateVertical(const engine::CallbackContext& context) = 0;
    virtual void OnNextMode(const engine::CallbackContext& context) = 0;
    virtual void OnPrevMode(const engine::CallbackContext& context) = 0;
    virtual void OnBack(const engine::CallbackContext& context) = 0;
    virtual void OnEffects(const engine::CallbackContext& context) = 0;
    virtual void OnView(const engine::CallbackContext& context) = 0;
    virtual void OnColorGrading(const engine::CallbackContext& context) = 0;
    virtual void OnBlur(const engine::CallbackContext& context) = 0;
    virtual void OnVignette(const engine::CallbackContext& context) = 0;
    virtual void OnGrain(const engine::CallbackContext& context) = 0;
  };

  // A light view of the "PhotoMode" map.
  class PhotoModeActions {
   public:
    explicit PhotoModeActions(PMInputActions* wrapper) : wrapper_(wrapper) {}
    engine::InputAction* Shoot() const { return wrapper_->action(0); }
    engine::InputAction* RotateHorizontal() const { return wrapper_->action(1); }
    engine::InputAction* RotateVertical() const { return wrapper_->action(2); }
    engine::InputAction* NextMode() const { return wrapper_->action(3); }
    engine::InputAction* PrevMode() const { return wrapper_->action(4); }
    engine::InputAction* Back() const { return wrapper_->action(5); }
    engine::InputAction* Effects() const { return wrapper_->action(6); }
    engine::InputAction* View() const { return wrapper_->action(7); }
    engine::InputAction* ColorGrading() const { return wrapper_->action(8); }
    engine::InputAction* Blur() const { return wrapper_->action(9); }
    engine::InputAction* Vignette() const { return wrapper_->action(10); }
    engine::InputAction* Grain() const { return wrapper_->action(11); }
    engine::InputActionMap* Get() const { return wrapper_->map(); }
    operator engine::InputActionMap*() const { return Get(); }  // NOLINT: a view reads as its map
    void Enable() const { wrapper_->EnableMap(); }
    void Disable() const { wrapper_->DisableMap(); }
    bool enabled() const { return wrapper_->mapEnabled(); }
    // Detaches the previous interface from every action's events, then attaches `instance`.
    void SetCallbacks(IPhotoModeActions* instance) const;

   private:
    PMInputActions* wrapper_;
  };

  static constexpr int kActionCount = 12;
  static constexpr std::string_view kActionNames[kActionCount] = {
      "Shoot", "RotateHorizontal", "RotateVertical", "NextMode", "PrevMode", "Back",
      "Effects", "View", "ColorGrading", "Blur", "Vignette", "Grain"};

  PMInputActions();

  PhotoModeActions PhotoMode() { return PhotoModeActions(this); }
};
