/*
 * Moves a 3D wall along with its scroll view and turns touches into picks. The tap state belongs
 * to the caller, who passes the same three variables to Ended each frame and can hand the point it
 * returns to HitAt.
 */
#include "menu/WallTap.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"

namespace wall_tap {

void FollowScroll(engine::GameObject* wall, const engine::ui::ScrollView* scroller, float height,
                  engine::Vec3& position) {
  if (!wall || !scroller) return;
  engine::Vec3 p = wall->transform().localPosition();
  // The normalized position is 1 at the top and 0 at the bottom, hence the inversion: 0.25 with a
  // height of 8 gives y = 6.
  p.y = (1 - scroller->verticalNormalizedPosition()) * height;
  wall->transform().SetLocalPosition(p);
  position = p;
}

bool Ended(float& tapStart, engine::Vec2& tapStartPos, bool& tapping, bool mayBegin, bool blocked,
           engine::Vec2& at) {
  const auto& input = engine::InputSystem::Get();
  if (input.touchCount() == 0) return false;
  const engine::Touch& touch = input.GetTouch(0);
  const float height = static_cast<float>(engine::Input::screenHeight());
  if (touch.phase == engine::TouchPhase::Began && mayBegin && touch.position.y > 0.1f * height &&
      touch.position.y < 0.9f * height) {
    tapStart = static_cast<float>(engine::Time::time());
    tapStartPos = touch.position;
    tapping = true;
    return false;
  }
  // While blocked, the tap state stays as it is; otherwise the release clears it before the time
  // and distance tests, so a failed tap leaves nothing pending.
  if (!tapping || blocked || touch.phase != engine::TouchPhase::Ended) return false;
  tapping = false;
  // A long press was a drag or a hold, not a tap.
  if (engine::Time::time() - tapStart >= kTapSeconds || glm::distance(touch.position, tapStartPos) >= kTapPixels)
    return false;
  at = touch.position;
  return true;
}

engine::GameObject* HitAt(engine::Camera* camera, const engine::Vec2& at) {
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(at);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, engine::kInfiniteDistance, hit)) return nullptr;
  return hit.gameObject();
}

}  // namespace wall_tap
