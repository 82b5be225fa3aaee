#pragma once
namespace engine {
class GameObject;
}
namespace content {
// Puts the Mars announcements on a road generator's object: the component and its five sound
// templates (inactive, positional, playing when switched on).
void AddMarsAnnouncements(engine::GameObject& roadObject);
}  // namespace content
