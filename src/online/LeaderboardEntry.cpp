/*
 * Copies one score record into the row's widgets and switches the row on. ShowEntry fills the
 * picture and texts, leaving the name to ShowPlayerName, which chooses between the record's
 * nickname and a generated one. Widget references that resolve to nothing are skipped, so a row
 * may lack some of them.
 */
#include "online/LeaderboardEntry.h"

#include "catalogue/AvatarsLoader.h"
#include "catalogue/CarNames.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/NameGenerator.h"

namespace {
void Set(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(std::move(value));
}
void Tint(const engine::Ref<engine::ui::Text>& text, const engine::Color& color) {
  if (engine::ui::Text* t = text.Get()) t->SetColor(color);
}
}  // namespace

std::string LeaderboardEntry::CarText(int carId) {
  // The range is tested on the signed id, before the cast, because a negative id would turn into a
  // huge index.
  if (carId < 0 || carId >= static_cast<int>(CarNames::carName.size())) return kUnknownCar;
  return std::string(CarNames::carName[static_cast<size_t>(carId)]);
}

void LeaderboardEntry::ShowEntry(const ScoreData& score, int place, const INameFilter* nameFilter) {
  if (engine::ui::RawImage* avatar = playerAvatar.Get()) avatar->SetTexture(AvatarsLoader::GetAvatar(score.user_avatar_id));
  Set(playerScore, std::to_string(score.user_score));
  Set(playerPlace, std::to_string(place) + ".");
  Set(playerCar, CarText(score.car_id));
  ShowPlayerName(score, nameFilter);
  // The row is activated last, once its texts belong to the new record.
  gameObject()->SetActive(true);
}

void LeaderboardEntry::ShowPlayerName(const ScoreData& score, const INameFilter* nameFilter) {
  // Only the displayed text is replaced; the record keeps its own nickname.
  const bool rejected = nameFilter && nameFilter->CheckIfBadWord(score.user_nickname);
  if (engine::ui::Text* t = playerName.Get()) {
    t->SetSupportRichText(false);  // another player's name is shown as typed
    t->SetText(rejected ? NameGenerator::GenerateNickname() : score.user_nickname);
  }
}

void LeaderboardEntry::SetNameColor(const engine::Color& color) {
  Tint(playerName, color);
  Tint(playerScore, color);
  Tint(playerPlace, color);
}

// Each Ref field of the row has to be listed here; a new one left out would not be remapped for a
// cloned row.
void LeaderboardEntry::OnCloned(const engine::CloneMap& map) {
  map.Remap(playerAvatar);
  map.Remap(playerName);
  map.Remap(playerScore);
  map.Remap(playerPlace);
  map.Remap(playerCar);
}
