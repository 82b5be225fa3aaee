/*
 * Keeps ReviveMe::disableShow, the stored setting and the label in step; the flag is negated for
 * the label alone.
 */
#include "menu/ReviveToggle.h"

#include "car/ReviveMe.h"
#include "engine/core/game_object.h"
#include "menu/SettingLabel.h"

void ReviveToggle::OnEnable() {
  // With nothing stored the default 0 leaves the revive offer on.
  ReviveMe::disableShow = settinglabel::Stored(kDisableKey, 0);
  ShowLabel();
  if (engine::ui::Text* t = reviveTxt.Get()) {
    engine::Color c = t->color();
    c.a = 1;
    t->SetColor(c);
  }
}

void ReviveToggle::ToggleRevive() {
  ReviveMe::disableShow = !ReviveMe::disableShow;
  ShowLabel();
  settinglabel::Store(kDisableKey, ReviveMe::disableShow);
}

void ReviveToggle::ShowLabel() { settinglabel::Show(reviveTxt, !ReviveMe::disableShow); }

void ReviveToggle::OnCloned(const engine::CloneMap& map) { map.Remap(reviveTxt); }
