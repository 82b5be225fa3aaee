#pragma once
// One row of the end-of-run leaderboard: the avatar, nickname, score, place and car of a score
// record. The nickname comes from another player, so the row shows it as typed, never as markup.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/types.h"
#include "online/NameFilter.h"
#include "online/ScoreData.h"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

class LeaderboardEntry : public engine::Component {
 public:
  static constexpr const char* kUnknownCar = "A NEW CAR...";

  engine::Ref<engine::ui::RawImage> playerAvatar;
  engine::Ref<engine::ui::Text> playerName;
  engine::Ref<engine::ui::Text> playerScore;
  engine::Ref<engine::ui::Text> playerPlace;
  engine::Ref<engine::ui::Text> playerCar;

  // Fills the row with the record at that place and makes it visible. A nickname the filter
  // rejects is shown as a generated one; without a filter the nickname is shown.
  void ShowEntry(const ScoreData& score, int place, const INameFilter* nameFilter);
  void ShowPlayerName(const ScoreData& score, const INameFilter* nameFilter);
  // The name, score and place take the colour; the car keeps its own.
  void SetNameColor(const engine::Color& color);
  void OnCloned(const engine::CloneMap& map) override;

  // The car's display name, or the unknown car's text for an id outside the catalogue.
  static std::string CarText(int carId);
};
