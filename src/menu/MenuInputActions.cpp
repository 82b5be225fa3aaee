#include "menu/MenuInputActions.h"

#include "menu/MenuActionsAsset.h"

MenuInputActions::MenuInputActions()
    : ActionAssetWrapper(kMenuActionsAsset, "MenuActions", kActionNames, "MenuInputActions") {}

void MenuInputActions::MenuActionsActions::Enable() const { wrapper_->EnableMap(); }
void MenuInputActions::MenuActionsActions::Disable() const { wrapper_->DisableMap(); }
bool MenuInputActions::MenuActionsActions::enabled() const { return wrapper_->mapEnabled(); }

void MenuInputActions::MenuActionsActions::SetCallbacks(IMenuActionsActions* instance) const {
  using Fn = void (IMenuActionsActions::*)(const engine::CallbackContext&);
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
  wrapper_->AttachCallbacks(instance, [instance](int index, const engine::CallbackContext& c) {
    (instance->*kOps[index])(c);
  });
}
