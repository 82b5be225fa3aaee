#pragma once
// The steering panel's preview: the starting car on a stretch of the desert's road, standing on
// its own layer far from the showroom, and the camera that draws it into the panel's two pictures
// (one on each half of the panel). The camera runs only while the panel is shown.
namespace engine {
class GameObject;
}

namespace content {

// The preview set's layer, which the showroom's cameras leave out.
inline constexpr int kSteeringPreviewLayer = 24;

// `panel` is the steering panel; the pictures go on `touchPanel` and `gamepadPanel`, below the
// panel's other controls.
void BuildSteeringPreview(engine::GameObject* panel, engine::GameObject* touchPanel, engine::GameObject* gamepadPanel);

}  // namespace content
