/*
 * Connects the constant action asset to the generic wrapper and turns the wrapper's numbered
 * callbacks into calls on a typed interface. The position of a name in kActionNames is the number
 * used throughout, by the accessors of the view as well as by the table here.
 */
#include "run/PMInputActions.h"

#include "run/PMActionsAsset.h"

PMInputActions::PMInputActions()
    : ActionAssetWrapper(kPhotoModeActionsAsset, "PhotoMode", kActionNames, "PMInputActions") {}

void PMInputActions::PhotoModeActions::SetCallbacks(IPhotoModeActions* instance) const {
  using Fn = void (IPhotoModeActions::*)(const engine::CallbackContext&);
  // Must keep the order of kActionNames: index 3 is "NextMode" and so calls OnNextMode. All
  // entries have the same type, so two swapped ones would still compile and quietly run the wrong
  // operation.
  static constexpr Fn kOps[kActionCount] = {
      &IPhotoModeActions::OnShoot,        &IPhotoModeActions::OnRotateHorizontal, &IPhotoModeActions::OnRotateVertical,
      &IPhotoModeActions::OnNextMode,     &IPhotoModeActions::OnPrevMode,         &IPhotoModeActions::OnBack,
      &IPhotoModeActions::OnEffects,      &IPhotoModeActions::OnView,             &IPhotoModeActions::OnColorGrading,
      &IPhotoModeActions::OnBlur,         &IPhotoModeActions::OnVignette,         &IPhotoModeActions::OnGrain};
  // The lambda holds a plain copy of the pointer and owns nothing, so the instance has to outlive
  // its attachment. The table is static and needs no capture.
  wrapper_->AttachCallbacks(instance, [instance](int index, const engine::CallbackContext& c) {
    (instance->*kOps[index])(c);
  });
}
