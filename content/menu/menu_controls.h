#pragma once
// The menu's part of the controls: the swipes that page the car picker, the gamepad hints that the
// controller manager switches (and whose presence lets it watch for gamepads), and the switch
// between the gamepad and touch, offered while a gamepad is plugged in.
namespace engine {
class GameObject;
}

namespace content {

// `canvas`: the menu's canvas; the components sit on it and the switch in its top bar.
void AddMenuControls(engine::GameObject* canvas);

}  // namespace content
