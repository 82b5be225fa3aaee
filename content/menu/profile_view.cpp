/*
 * Adds a player presenter to the box, builds the framed avatar picture and the nickname field, and
 * hands both to the presenter, which it returns.
 */
#include "content/menu/profile_view.h"

#include "catalogue/PlayerManager.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/PlayerPresenter.h"

namespace content::menu {
using namespace screens;

PlayerPresenter* ProfileView(engine::Transform* box, float x, float y, float size, float fieldX) {
  auto* presenter = box->gameObject()->AddComponent<PlayerPresenter>();
  engine::GameObject* frame = Box("AvatarFrame", box, kInk, Anchor::TopLeft, x, y, size, size)->gameObject();
  engine::GameObject* picture = engine::ui::CreateUiObject("PlayerAvatar", &frame->transform());
  // Leaves a rim of 4 units of the frame on each side: a size of 100 gives a picture of 92.
  Place(picture, Anchor::Center, 0, 0, size - 8, size - 8);
  presenter->playerAvatar = picture->AddComponent<engine::ui::RawImage>();
  engine::ui::InputField* field = engine::ui::CreateInputField("PlayerNameInput", box, "Your nickname");
  Place(field->gameObject(), Anchor::TopLeft, fieldX, y + 10, 210, 46);
  field->SetCharacterLimit(static_cast<int>(PlayerManager::kMaxNameLetters));
  // A nickname with tags such as <b> in it shows them as typed instead of being styled by them.
  if (engine::ui::Text* t = field->textComponent()) t->SetSupportRichText(false);
  presenter->playerNameField = field;
  return presenter;
}

}  // namespace content::menu
