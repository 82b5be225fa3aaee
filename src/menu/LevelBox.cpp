/*
 * Fills the dialog's shared texts in one of two states, and on enabling asks the car picker to
 * supply the data.
 */
#include "menu/LevelBox.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "menu/CarTweener.h"

// Reads type at once, so SetType has to run before the box is enabled.
void LevelBox::OnEnable() {
  if (CarTweener::Instance) CarTweener::Instance->ShowStatsBuyer(type);
}

void LevelBox::Show(bool open, const std::string& name, const std::string& question) {
  if (engine::ui::Text* t = priceTxt.Get()) t->gameObject()->SetActive(open);
  if (engine::ui::Text* t = prevLvl.Get()) t->gameObject()->SetActive(open);
  if (engine::ui::Text* t = maxLvl.Get()) t->gameObject()->SetActive(!open);
  if (engine::ui::Text* t = questionTxt.Get()) t->SetText(question);
  std::string upper = name;
  // toupper is undefined for negative values, hence the unsigned char parameter. It works byte by
  // byte.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (engine::ui::Text* t = statName.Get()) t->SetText(upper);
}
