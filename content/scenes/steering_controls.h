#pragma once
// The run screen's part of the controls: the marks on the touch steering buttons, the gamepad's
// button hints on the pause menu, the revive offers and the results (shown only in gamepad mode,
// and whose presence lets the controller manager watch for gamepads during a run), and the pause
// menu's switch between the gamepad and touch.
class IngameController;
namespace engine {
class GameObject;
}

namespace content {

// `canvas`: the run screen's canvas, whose display controller `ic` has its panels linked.
void AddSteeringControls(engine::GameObject* canvas, IngameController& ic);

}  // namespace content
