#pragma once
// The profile view: a nickname, an avatar picture and, on the run's rival card, a score. This is
// the part the rival card uses, showing another player; the profile panel's editing of the local
// player's name and avatar lands with the menu's profile screen.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

class PlayerPresenter : public engine::Component {
 public:
  engine::Ref<engine::ui::RawImage> playerAvatar;
  engine::Ref<engine::ui::Text> playerName;   // may be absent
  engine::Ref<engine::ui::Text> playerScore;
  int currentAvatarIndex = 0;

  // Shows another player: the name (when there is a name field), the avatar (an index past the
  // last avatar shows avatar 0) and the score in decimal.
  void ShowData(const std::string& name, int score, int avatarIndex);
  // A copy's links point into the copy.
  void OnCloned(const engine::CloneMap& map) override;
};
