/*
 * Builds the dialog that asks before leaving the game and returns its object; the confirm button
 * calls ExitGame on the menu.
 */
#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "engine/core/game_object.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"

namespace content::menu {

engine::GameObject* BuildExitDialog(engine::Transform* root, MenuAnimController& menu) {
  DialogContent words;
  words.name = "ExitDialog";
  words.title = "LEAVE THE GAME?";
  words.text = "Your cars, caps and records are saved.";
  words.confirmName = "ExitYesBtn";
  words.confirmLabel = "LEAVE";
  words.onConfirm = On(&menu, [](MenuAnimController& m) { m.ExitGame(); });
  // No action is given for staying, so that is left to MenuDialog's own handling of its cancel
  // button.
  words.cancelName = menunames::kNoBtn;
  words.cancelLabel = "STAY";
  DialogParts parts = MenuDialog(root, words);
  return parts.dialog;
}

}  // namespace content::menu
