#include "menu/PlayerPresenter.h"

#include "catalogue/AvatarsLoader.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void PlayerPresenter::ShowData(const std::string& name, int score, int avatarIndex) {
  if (engine::ui::Text* text = playerName.Get()) text->SetText(name);
  currentAvatarIndex = avatarIndex;
  if (engine::ui::RawImage* image = playerAvatar.Get()) image->SetTexture(AvatarsLoader::GetAvatar(avatarIndex));
  if (engine::ui::Text* text = playerScore.Get()) text->SetText(std::to_string(score));
}

void PlayerPresenter::OnCloned(const engine::CloneMap& map) {
  map.Remap(playerAvatar);
  map.Remap(playerName);
  map.Remap(playerScore);
}
