#pragma once
// The menu's panels and dialogs, one builder per file, put together by the menu scene's builder.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CarLogos;
class CarTweener;
class MenuAnimController;
class MainMenuController;
class TrackTweener;

namespace content::menu {

// main_panel.cpp: the title panel with PLAY, the tutorial, the settings and leaving the game.
engine::GameObject* BuildMainPanel(engine::Transform* root, MenuAnimController& menu, MainMenuController& router);
// car_panel.cpp: the car picker; the car itself stands on the showroom's stand (`carStand`).
engine::GameObject* BuildCarPanel(engine::Transform* root, MenuAnimController& menu, CarTweener& cars,
                                  engine::GameObject* carStand);
// track_panel.cpp: the track picker, zen mode, the camera type and PLAY.
engine::GameObject* BuildTrackPanel(engine::Transform* root, MenuAnimController& menu, TrackTweener& tracks);
// wall_panels.cpp: the panels of the key wall, the achievement wall, the avatar wall and the car
// close-up, each with its way back, and the buttons of the other panels that open them. The keys
// wear the garage's car logos (`carLogos`, built with the car picker before the walls).
void BuildWallPanels(engine::Transform* root, MenuAnimController& menu, CarLogos* carLogos);
// key_wall.cpp, ach_wall.cpp, avatar_wall.cpp: each wall in its panel, hung in front of the
// panel's camera.
void BuildKeyWall(engine::GameObject* panel, engine::GameObject* camera, CarLogos* carLogos);
void BuildAchievementWall(engine::GameObject* panel, engine::GameObject* camera);
void BuildAvatarWall(engine::GameObject* panel, engine::GameObject* camera);
// settings_panel.cpp: the settings dialog, opened by the main panel's SETTINGS, with the reset of
// progress behind its own question.
engine::GameObject* BuildSettingsDialog(engine::Transform* root, MenuAnimController& menu);
// exit_dialog.cpp: the question before leaving the game.
engine::GameObject* BuildExitDialog(engine::Transform* root, MenuAnimController& menu);
// Lets the gamepad work the settings dialog: up and down move the focus, left and right step a
// slider, confirm presses the focused button; only while the dialog is shown.
void WireSettingsToPad(engine::GameObject* settings, MainMenuController& router);

}  // namespace content::menu
