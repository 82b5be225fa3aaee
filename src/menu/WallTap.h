#pragma once
// What the scrolling walls (keys, achievements, avatars) share: the 3D wall following its scroll
// view, and the short tap that picks what lies under the finger.
#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace wall_tap {

inline constexpr double kTapSeconds = 0.2;
inline constexpr float kTapPixels = 200;

// Moves `wall` up by the scroll view's travel (0 at the top, `height` at the bottom) and keeps its
// local position in `position`.
void FollowScroll(engine::GameObject* wall, const engine::ui::ScrollView* scroller, float height,
                  engine::Vec3& position);

// Feeds the first touch of this frame into a tap. A press counts only between 10% and 90% of the
// screen's height and when `mayBegin`; its release ends the tap, which is a tap (true, with the
// released position in `at`) when it came within kTapSeconds and kTapPixels of the press and
// nothing `blocked` it by then.
bool Ended(float& tapStart, engine::Vec2& tapStartPos, bool& tapping, bool mayBegin, bool blocked,
           engine::Vec2& at);

// What a ray from `camera` through a screen point hits first, or nothing.
engine::GameObject* HitAt(engine::Camera* camera, const engine::Vec2& at);

}  // namespace wall_tap
