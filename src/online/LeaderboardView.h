#pragma once
// The results screen's short leaderboard: the player's run among the rivals passed during it, best
// first, in a slanted column of rows, with the message of how many drivers were overtaken and the
// caps earned for them. The list is the next-player tracker's own passed set: the player's record
// is added to it and it is cut to seven, so whoever needs the count of rivals passed reads it
// before the view is shown.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/types.h"
#include "online/NameFilter.h"
#include "online/ScoreData.h"

namespace engine::ui {
class Text;
}
class LeaderboardEntry;
class NextPlayerController;

class LeaderboardView : public engine::Component {
 public:
  static constexpr size_t kMaxRows = 7;
  static constexpr float kRowShiftX = 9;   // each row sits this much further left
  static constexpr float kRowHeight = 50;
  static constexpr float kFirstRowX = 105;
  // The player's own rows.
  static constexpr engine::Color kOwnRowColor{255 / 255.0f, 191 / 255.0f, 80 / 255.0f, 1};

  engine::Ref<LeaderboardEntry> entryPrefab;     // the row template (kept off, outside the rows)
  engine::Ref<engine::GameObject> entriesContent;
  engine::Ref<engine::GameObject> loadingObject;  // optional
  engine::Ref<NextPlayerController> npcs;
  engine::Ref<engine::GameObject> notPassedInfo, notPassedInfoBottom;
  engine::Ref<engine::ui::Text> passedInfo, passedBonus;
  engine::Ref<engine::GameObject> fewMore;

  ScoreData currentScore;
  std::shared_ptr<INameFilter> nameFilter;

  void ShowLeaderboard(const ScoreData& currentScore, int capsBonus);
  void CloseLeaderboard();
  void OnCloned(const engine::CloneMap& map) override;

  // "You've managed to overtake {n} Driver{s}!"
  static std::string PassedMessage(int passed);

 private:
  void DisplayScores(const ScoreSet& set);
  ScoreSet ownSet_;  // the list when the scene has no tracker
};
