#include "menu/SubsToggle.h"

#include "engine/core/game_object.h"
#include "menu/SettingLabel.h"

// The run's subtitle manager reads the stored setting each time a run scene opens, so the
// setting written here is what the next run follows.
void SubsToggle::Awake() {
  on_ = settinglabel::Stored(kSubtitlesKey, 1);
  settinglabel::Show(subTxt, on_);
}

void SubsToggle::ToggleSubs() {
  on_ = !on_;
  settinglabel::Show(subTxt, on_);
  settinglabel::Store(kSubtitlesKey, on_);
}

void SubsToggle::OnCloned(const engine::CloneMap& map) { map.Remap(subTxt); }
