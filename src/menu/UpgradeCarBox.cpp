/*
 * Fills the shared level dialog with one stat's name, level and price, and closes the upgrade
 * button at the top level.
 */
#include "menu/UpgradeCarBox.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

UpgradeCarBox* UpgradeCarBox::Instance = nullptr;

void UpgradeCarBox::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void UpgradeCarBox::ChangeStat(const std::string& name, int lvl, int price) {
  // Level 5 is the highest: at 4 the upgrade is still offered, from 5 on the button is disabled
  // and the text changes.
  const bool open = lvl < 5;
  if (engine::ui::Button* b = upBtn.Get()) b->SetInteractable(open);
  Show(open, name,
       open ? "Do you want to upgrade\n" + name + " for " + std::to_string(price) + " caps?"
            : std::string("You can only downgrade from here."));
  if (engine::ui::Text* t = prevLvl.Get()) t->SetText("LVL" + std::to_string(lvl));
  if (engine::ui::Text* t = nextLvl.Get()) t->SetText("LVL" + std::to_string(lvl + 1));
  if (engine::ui::Text* t = priceTxt.Get()) t->SetText(std::to_string(price));
}
