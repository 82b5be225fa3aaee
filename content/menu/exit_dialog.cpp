#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "engine/core/game_object.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"

namespace content::menu {

engine::GameObject* BuildExitDialog(engine::Transform* root, MenuAnimController& menu) {
  DialogSpec spec;
  spec.name = "ExitDialog";
  spec.title = "LEAVE THE GAME?";
  spec.text = "Your cars, caps and records are saved.";
  spec.confirmName = "ExitYesBtn";
  spec.confirmLabel = "LEAVE";
  spec.onConfirm = On(&menu, [](MenuAnimController& m) { m.ExitGame(); });
  spec.cancelName = menunames::kNoBtn;
  spec.cancelLabel = "STAY";
  DialogParts parts = MenuDialog(root, spec);
  return parts.dialog;
}

}  // namespace content::menu
