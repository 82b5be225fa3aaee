#pragma once
// The level screens' content: the level panel of the results, the progress panel, the challenge
// description dialog and the town bars of the menu, and the two windows the level manager carries.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class LevelingManager;

namespace content::levels {

// The level panel (switched off until its parent shows), down the right side of `parent`.
engine::GameObject* BuildLevelPanel(engine::Transform* parent);
// The progress panel at the top left of the menu's canvas.
engine::GameObject* BuildLevelInfoPanel(engine::Transform* canvas);
// The description dialog of one challenge, hidden until a challenge line is tapped.
engine::GameObject* BuildChallengeDescription(engine::Transform* canvas);
// Five town bars along the bottom of `parent`.
engine::GameObject* BuildTownBars(engine::Transform* parent);
// The free-car window and the level info window on the manager's own canvas.
void BuildLevelingWindows(engine::GameObject& root, LevelingManager& manager);

}  // namespace content::levels
