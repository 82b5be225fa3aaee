/*
 * Fills the downgrade dialog with its question, the two level labels and the caps paid back; at
 * level 0 the button is disabled and the text says so.
 */
#include "menu/DowngradeCarBox.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

DowngradeCarBox* DowngradeCarBox::Instance = nullptr;

void DowngradeCarBox::OnDestroy() {
  // A box that is no longer the registered one must not clear its successor's pointer.
  if (Instance == this) Instance = nullptr;
}

void DowngradeCarBox::ChangeStat(const std::string& name, int lvl, int price) {
  const bool open = lvl > 0;
  if (engine::ui::Button* b = downBtn.Get()) b->SetInteractable(open);
  Show(open, name,
       open ? "Do you want to downgrade\n" + name + " and recover " + std::to_string(price) + " caps?"
            : std::string("You can only upgrade from here."));
  if (engine::ui::Text* t = prevLvl.Get()) t->SetText("LVL" + std::to_string(lvl - 1));
  if (engine::ui::Text* t = nextLvl.Get()) t->SetText("LVL" + std::to_string(lvl));
  if (engine::ui::Text* t = priceTxt.Get()) t->SetText("+" + std::to_string(price));
}
