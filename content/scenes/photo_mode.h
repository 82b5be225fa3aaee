#pragma once
// Photo mode on a run scene: the camera rig with its effects, the letterbox with the run's score,
// the photo interface in landscape and portrait, and the PHOTO buttons on the pause menu and the
// results that open it.
namespace engine {
class GameObject;
}
class IngameController;

namespace content {

// Builds photo mode in the active scene; `runCanvas` is the run screen's canvas, which is not drawn
// while photo mode is on.
void BuildPhotoMode(IngameController& ic, engine::GameObject* runCanvas);

}  // namespace content
