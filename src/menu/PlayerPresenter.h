#pragma once
// The profile view: a nickname, an avatar picture and, on the run's rival card, a score (or the
// points still to go). On the avatar panel and in the level window it shows the local player,
// lets them edit the nickname and step through the avatars, and commits both to the player record
// when it closes; a new nickname then goes to the leaderboard server.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
namespace ui {
class InputField;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

class PlayerPresenter : public engine::Component {
 public:
  static constexpr double kPopSeconds = 0.5;

  engine::Ref<engine::ui::RawImage> playerAvatar;
  engine::Ref<engine::Animator> playerAvatarAnimator;  // "popIt": the card's pop
  engine::Ref<engine::ui::InputField> playerNameField;  // the nickname being edited; may be absent
  engine::Ref<engine::ui::Text> playerName;             // a name shown without a field; may be absent
  engine::Ref<engine::ui::Text> playerScore;
  engine::Ref<engine::GameObject> playerId;  // may be absent; hidden for the local player
  bool playerOnEnable = false;
  bool playerStats = false;
  bool scoreCountdown = false;
  int currentAvatarIndex = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The local player.
  void ShowData();
  // Another player: the name (shown as typed, never as markup), the avatar (an index past the
  // last avatar shows avatar 0) and the score, or the count of points to go.
  void ShowData(const std::string& name, int score, int avatarIndex);
  // Commits the nickname (sent to the leaderboard when it changed) and the avatar, and asks for a
  // cloud save.
  void ClosePanel();
  void NextAvatar();
  void PreviousAvatar();
  void UpdateAvatar();
  void ChangeAvatarIndex(int newAvatarIndex);
  void ChangeInputFieldFocus();
  void DeactivateInputFieldFocus();
  bool IsInputFieldActive() const;

  // The points still to go before `score` at the run's distance so far.
  static int PointsLeft(int score);

 private:
  void WriteName(const std::string& name, bool fromElsewhere);
  engine::Sequence PopOff();
  engine::Sequence CountDown(int score);
};
