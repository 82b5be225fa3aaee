#pragma once
// A first-visit information panel: shown once per installation, when it also reports the
// player's first interaction to the analytics service.
#include "engine/core/component.h"

class TutorialInfo : public engine::Component {
 public:
  static constexpr const char* kSeenKey = "tutorialSeen";

  void Start() override;
};
