/*
 * Keeps the shared indicatorsOn flag, its label and its stored setting in step. Awake loads the
 * flag and shows it; ToggleIndi flips it, shows it and stores it.
 */
#include "menu/IndiToggle.h"

#include "engine/core/game_object.h"
#include "menu/SettingLabel.h"
#include "road/roadside/RoadIndicators.h"

void IndiToggle::Awake() {
  RoadIndicators::indicatorsOn = settinglabel::Stored(RoadIndicators::kIndicatorsKey, 1);
  settinglabel::Show(indiTxt, RoadIndicators::indicatorsOn);
}

void IndiToggle::ToggleIndi() {
  RoadIndicators::indicatorsOn = !RoadIndicators::indicatorsOn;
  settinglabel::Show(indiTxt, RoadIndicators::indicatorsOn);
  settinglabel::Store(RoadIndicators::kIndicatorsKey, RoadIndicators::indicatorsOn);
}

void IndiToggle::OnCloned(const engine::CloneMap& map) { map.Remap(indiTxt); }
