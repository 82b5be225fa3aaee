#pragma once
// The description panel of one challenge of the current level: its title, its long description,
// and for the drift challenges a button that explains drifting.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

class ChallengeDescription : public engine::Component {
 public:
  static ChallengeDescription* Instance;

  engine::Ref<engine::ui::Text> challTitle, challDescr;
  engine::Ref<engine::GameObject> driftButton, challengePanel;
  std::vector<std::array<std::string, 3>> challengeDescriptions;

  ChallengeDescription();
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Opens slot `challenge` (0..2) of the current level; nothing past the last level.
  void ShowDescription(int challenge);
};
