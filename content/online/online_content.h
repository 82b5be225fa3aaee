#pragma once
// The online services' pieces of the game's screens, each added by one call from the screen's
// builder: the results screen's share button; the menu's remote configuration, privacy-consent
// panel and games-service button.
namespace engine {
class Transform;
}

namespace content::online {

// The share button and its `ShareImage`, on the results box; returns the button's transform.
engine::Transform* AddShareButton(engine::Transform* resultsBox);
// The remote-configuration manager (its own object, kept across scenes), the consent panel over the
// menu, and the ACHIEVEMENTS and PRIVACY buttons in the lower corners.
void AddMenuServices(engine::Transform* menuRoot);

}  // namespace content::online
