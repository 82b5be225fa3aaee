/*
 * Writes one leaderboard place into three separate texts, skipping any that is not linked, so a
 * partly wired row still works.
 */
#include "online/PlayerScore.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace {
void Set(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(std::move(value));
}
}  // namespace

void PlayerScore::SetScore(const Score& score) {
  Set(playerPlaceTxt, std::to_string(score.place) + ".");
  if (engine::ui::Text* t = playerNameTxt.Get()) {
    t->SetSupportRichText(false);  // another player's name is shown as typed
    t->SetText(score.name);
  }
  Set(playerScoreTxt, std::to_string(score.score));
}

void PlayerScore::EmptyScore() {
  // The place is blanked rather than dashed, so a reused row does not keep the number from an
  // earlier page.
  Set(playerPlaceTxt, {});
  Set(playerNameTxt, kEmpty);
  Set(playerScoreTxt, kEmpty);
}

void PlayerScore::OnCloned(const engine::CloneMap& map) {
  map.Remap(playerPlaceTxt);
  map.Remap(playerNameTxt);
  map.Remap(playerScoreTxt);
}
