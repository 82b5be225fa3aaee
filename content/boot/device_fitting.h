#pragma once
// How the game's scenes fit the device and the player's graphics choice: the graphics level that
// every scene takes from the save, the canvases that keep inside the safe area and scale by the
// screen's shape, the run camera's layered-frame effect, the update notice and the developer's
// resolution panel. Each scene builder calls the pieces that belong on it.
namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The graphics setting ("GraphicsSettings", a `QualityToggle` without its button yet): applies the
// stored level when its scene starts. The menu's settings screen gives it its button and label.
engine::GameObject* AddGraphicsSettings();

// Puts a "SafeArea" rectangle between a root canvas and everything on it, kept inside the
// screen's safe area (`CanvasSafeArea`), and lets the canvas's scaler follow the screen's aspect
// ratio (`CanvasScalerSetup`). Returns the safe area's transform, for what is added later.
engine::Transform* FitCanvasToScreen(engine::GameObject* canvas);

// The camera's layered-frame effect at the high graphics level: `RTSize` on the camera and the
// three frame images (`MBTextures`) on a canvas under every other one.
void AddFrameEffect(engine::Camera& camera);

// The update notice on a canvas (`UpdatesInfo`): the version, and a button that puts it away.
engine::GameObject* AddUpdateNotice(engine::Transform* parent);

// The developer's resolution panel (`ChangeResolution`), hidden.
engine::GameObject* AddResolutionPanel(engine::Transform* parent);

}  // namespace content
