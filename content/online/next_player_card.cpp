#include "content/online/next_player_card.h"

#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/PlayerPresenter.h"
#include "online/NextPlayerController.h"

namespace content::online {
using namespace screens;
using engine::GameObject;

NextPlayerController* BuildNextPlayer(engine::Transform* canvas) {
  GameObject* holder = engine::ui::CreateUiObject("NextPlayerController", canvas);
  holder->SetActive(false);  // wakes with its card linked
  Fill(holder);
  // Under the powerup and police icons, on the right where the road ahead leaves room.
  engine::ui::Image* card = Box("NextPlayerCard", &holder->transform(), kPanel, Anchor::TopRight, 16, 128, 280, 84);
  card->SetRaycastTarget(false);
  auto* presenter = card->gameObject()->AddComponent<PlayerPresenter>();

  GameObject* avatar = engine::ui::CreateUiObject("Avatar", &card->transform());
  Place(avatar, Anchor::Left, 10, 0, 64, 64);
  presenter->playerAvatar = avatar->AddComponent<engine::ui::RawImage>();

  engine::ui::Text* caption = Label("NextLabel", &card->transform(), "NEXT RIVAL", 13, Anchor::TopLeft, 86, 8, 184, 18);
  caption->SetColor(kDim);
  engine::ui::Text* name = Label("Nickname", &card->transform(), "", 18, Anchor::TopLeft, 86, 26, 184, 24);
  name->SetSupportRichText(false);  // a nickname is shown as typed, never as markup
  name->SetColor(kInk);
  presenter->playerName = name;
  engine::ui::Text* score = Label("Score", &card->transform(), "", 24, Anchor::TopLeft, 86, 50, 184, 30);
  score->SetBold(true);
  score->SetColor(kAccent);
  presenter->playerScore = score;
  presenter->scoreCountdown = true;  // the card counts down the points still to drive to the rival

  auto* tracker = holder->AddComponent<NextPlayerController>();
  tracker->playerPresenter = presenter;
  holder->SetActive(true);
  return tracker;
}

}  // namespace content::online
