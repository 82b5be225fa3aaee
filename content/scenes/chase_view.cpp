/*
 * Each update eases a stored yaw towards the car's, hangs the wanted camera point off that eased
 * yaw, then eases the position separately, so a turn swings the view in two stages; the first
 * update with a car snaps both.
 */
#include "content/scenes/chase_view.h"

#include <cmath>

#include "car/CarMovement.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace content {

void ChaseView::LateUpdate() {
  CarMovement* car = CarMovement::Instance;
  if (!car) return;
  const engine::Transform& target = car->transform();
  const engine::Vec3 carPos = target.position();
  const float carYaw = engine::EulerAngles(target.rotation()).y;
  const float dt = engine::Time::deltaTime();
  if (!placed_) {
    yaw_ = carYaw;
  } else {
    // The shortest way round to the car's heading.
    const float turn = std::remainder(carYaw - yaw_, 360.0f);
    // The exponential keeps the easing independent of frame rate: at turnSmooth 4 and dt 0.02,
    // about 7.7% of the remaining turn closes.
    yaw_ += turn * (1 - std::exp(-turnSmooth * dt));
  }
  const engine::Quat frame = engine::Euler(0, yaw_, 0);
  const engine::Vec3 wanted = carPos + frame * offset;
  engine::Transform& t = transform();
  const engine::Vec3 position =
      placed_ ? engine::Lerp(t.position(), wanted, 1 - std::exp(-positionSmooth * dt)) : wanted;
  const engine::Vec3 focus = carPos + frame * engine::Vec3(0, lookHeight, lookAhead);
  t.SetPositionAndRotation(position, engine::LookRotation(focus - position, engine::kUp));
  placed_ = true;
}

}  // namespace content
