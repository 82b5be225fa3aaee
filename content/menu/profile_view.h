#pragma once
// The profile view's interface pieces, built the same for the avatar panel and the level window:
// the avatar picture and the nickname field.
#include <string>

namespace engine {
class Transform;
}
class PlayerPresenter;

namespace content::menu {

// Adds a profile view to `box`: the avatar picture at (x, y) of `size`, and the nickname field
// at (fieldX, y), limited to the player record's length.
PlayerPresenter* ProfileView(engine::Transform* box, float x, float y, float size, float fieldX);

}  // namespace content::menu
