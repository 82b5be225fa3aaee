#pragma once
// The run screen's controller, one per location scene (absent in the menu). Only the achievement
// banner is here so far; the heads-up display, revive and results screens arrive with the run
// screens.
#include <string>

#include "engine/core/component.h"

class IngameController : public engine::Component {
 public:
  static IngameController* Instance;

  // The banner's text and whether it is shown.
  std::string achievementText;
  bool achievementShown = false;

  void Awake() override;
  void OnDestroy() override;

  // Shows the text, line breaks replaced by spaces, in the achievement banner.
  void ShowAchievement(const std::string& text);
};
