#pragma once
// One row of the menu's leaderboard screen: place, name and score of one leaderboard place, or
// dashes when the page has no record for it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

// A place of a leaderboard page.
struct Score {
  int place = 0;
  std::string name;
  int score = 0;
  Score() = default;
  Score(int place, std::string name, int score) : place(place), name(std::move(name)), score(score) {}
};

class PlayerScore : public engine::Component {
 public:
  static constexpr const char* kEmpty = "---";

  engine::Ref<engine::ui::Text> playerPlaceTxt;
  engine::Ref<engine::ui::Text> playerNameTxt;
  engine::Ref<engine::ui::Text> playerScoreTxt;

  // "7." / the name, shown as typed / the score.
  void SetScore(const Score& score);
  void EmptyScore();
  void OnCloned(const engine::CloneMap& map) override;
};
