/*
 * Repeats a leap for as long as the object is enabled: a pause in the resting pose, a turn of the
 * body from 0 to 130 degrees, then on to 260. The two splashes run beside it as sequences with
 * their own delays, so their timing does not depend on the body's angle.
 */
#include "road/life/Dolphin.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {
constexpr const char* kSplash = "Splash";
void SetScale(const engine::Ref<engine::GameObject>& o, float s) {
  if (engine::GameObject* g = o.Get()) g->transform().SetLocalScale(engine::Vec3(s));
}
}  // namespace

void Dolphin::OnCloned(const engine::CloneMap& map) {
  map.Remap(dolphinBody);
  map.Remap(splashStart);
  map.Remap(splashEnd);
}

void Dolphin::OnEnable() {
  StopAllSequences();
  StartSequence("Leap", Leaps());
}

engine::Sequence Dolphin::Leaps() {
  while (true) {
    // Each leap starts from the resting pose; splashes of the last one are cut short.
    StopSequence(kSplash);
    float angle = 0;
    // Set again for each leap because the dive raises it.
    float speed = 3.5f;
    SetScale(splashStart, 0);
    SetScale(splashEnd, 0);
    if (engine::GameObject* body = dolphinBody.Get()) body->transform().SetLocalRotation(engine::IdentityQuat());
    co_await engine::WaitSeconds(engine::Random::U(3.0f, 4.0f));

    StartSequence(kSplash, Splash(splashStart, 0.07f));
    StartSequence(kSplash, Splash(splashEnd, 1.25f));

    while (angle < 130) {  // out of the water
      // Fast at first and slower towards the top: 130 * 3.5 = 455 degrees a second at angle 0, 20
      // * 3.5 = 70 near 130. Without the lower limit of 20 the steps would shrink towards nothing
      // and the loop would never reach 130.
      angle += engine::Clamp(130 - angle, 20, 130) * engine::Time::deltaTime() * speed;
      if (engine::GameObject* body = dolphinBody.Get()) body->transform().SetLocalRotation(engine::Euler(angle, 0, 0));
      co_await engine::NextFrame();
    }
    while (angle < 260) {  // and back in
      const float dt = engine::Time::deltaTime();
      speed += 3 * dt;
      // Past 130 the clamped difference is negative, so subtracting it still increases the angle,
      // from about 70 degrees a second and faster as it falls.
      angle -= engine::Clamp(130 - angle, -120, -20) * dt * speed;
      if (engine::GameObject* body = dolphinBody.Get()) body->transform().SetLocalRotation(engine::Euler(angle, 0, 0));
      co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(2.0);
  }
}

engine::Sequence Dolphin::Splash(engine::Ref<engine::GameObject> splash, float delay) {
  co_await engine::WaitSeconds(delay);
  float s = 0;
  while (s < 2) {
    // Growth slows from 6 a second to 1.5; the lower limit of 0.5 makes sure the scale reaches 2.
    s += engine::Clamp(2 - s, 0.5f, 2) * engine::Time::deltaTime() * 3;
    SetScale(splash, s);
    co_await engine::NextFrame();
  }
  SetScale(splash, 0);
}
