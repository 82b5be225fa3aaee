#pragma once
namespace engine {
class Transform;
}

namespace content {
// The save's trouble line along the bottom of a screen's canvas.
void AddSaveNotice(engine::Transform* canvasRoot);
}  // namespace content
