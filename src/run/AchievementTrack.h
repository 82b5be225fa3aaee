#pragma once
// The town bars of the selected track: how many towns the player has reached there, up to five.
#include <vector>

#include "engine/core/component.h"

class AchievementTrack : public engine::Component {
 public:
  static AchievementTrack* Instance;
  std::vector<engine::Ref<engine::GameObject>> townBars;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override { ShowAch(); }
  void OnCloned(const engine::CloneMap& map) override;
  void ShowAch();
};
