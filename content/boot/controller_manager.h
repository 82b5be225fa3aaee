#pragma once
// The long-lived controller manager's object: the manager with its gamepad question dialog and its
// connected / disconnected notice, both on a canvas of their own that travels with the manager
// from scene to scene and draws over every screen.
namespace engine {
class GameObject;
}

namespace content {

void BuildControllerManager(engine::GameObject& root);

}  // namespace content
