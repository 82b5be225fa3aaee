#pragma once
// The run screen's side alerts of the big stops, hung on the run screen's canvas.

namespace engine {
class Transform;
}
class IngameController;

namespace content {

// Puts the alerts under `root` (the run screen's canvas) and links them to `ic`. The fuel alerts
// are the screen's own fuel alerts when it has them.
void AddSideAlerts(IngameController& ic, engine::Transform* root);

}  // namespace content
