/*
 * Awake fixes the resolution and starts Shot, the sequence that times the whole scene. Update
 * polls the restart key from the first frame, but moves the rig only after Shot has set moveIt.
 * Shot carries on with logos, car and sound while that movement continues.
 */
#include "road/scenery/MarsAnimMove.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"

namespace {
// Seconds with three decimals.
std::string F3(double seconds) {
  char text[32];
  // snprintf cuts off what does not fit, so the text stays terminated within the buffer.
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}
}  // namespace

void MarsAnimMove::OnCloned(const engine::CloneMap& map) {
  map.Remap(logo);
  map.Remap(car);
  map.Remap(otherLogo);
  map.Remap(carAnim);
}

void MarsAnimMove::Awake() {
  engine::Screen::SetResolution(1080, 1080, true);
  StartSequence("Shot", Shot());
}

void MarsAnimMove::Update() {
  if (engine::Input::GetKeyDown(engine::Key::R)) engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
  if (!moveIt) return;
  const float step = speed * engine::Time::deltaTime();
  // Movement and turns use the object's own axes, so the path curves as the rotations add up. At
  // speed -1 the step is negative: each second moves the rig 1 down its own axis, rolls it by 0.2
  // and pitches it by -0.5.
  transform().Translate(engine::kUp * step, engine::Space::Self);
  transform().Rotate(engine::kForward, -0.2f * step, engine::Space::Self);
  transform().Rotate(engine::kRight, 0.5f * step, engine::Space::Self);
}

engine::Sequence MarsAnimMove::Shot() {
  // The listener's volume is global, so it is silenced here before the fade in raises it from 0.
  engine::AudioListener::SetVolume(0);
  co_await engine::WaitSeconds(3.5);
  // Taken after the opening wait, so the logged duration leaves out those 3.5 seconds.
  const double start = engine::Time::time();
  engine::Log::Info("s ", F3(start));
  moveIt = true;
  if (engine::GameObject* l = logo.Get()) l->SetActive(true);
  // Sound in over about a second.
  for (double from = engine::Time::time(); engine::Time::time() - from < 1; co_await engine::NextFrame())
    engine::AudioListener::SetVolume(static_cast<float>(engine::Time::time() - from));
  // Counted from the end of the fade in, not from the moment the rig starts moving.
  co_await engine::WaitSeconds(carFirstWait);
  if (engine::GameObject* c = car.Get()) c->SetActive(true);
  if (engine::Animator* a = carAnim.Get()) a->SetFloat("speed", 0.5f);
  co_await engine::WaitSeconds(carSecondWait);
  if (engine::GameObject* l = otherLogo.Get()) l->SetActive(true);
  co_await engine::WaitSeconds(1.5);
  // Sound out over about four seconds.
  for (double from = engine::Time::time(); (engine::Time::time() - from) / 4 < 1; co_await engine::NextFrame())
    engine::AudioListener::SetVolume(static_cast<float>(1 - (engine::Time::time() - from) / 4));
  // With the default waits the duration comes to about 1 + 6 + 6 + 1.5 + 4 = 18.5 seconds.
  engine::Log::Info("e ", F3(start), " d ", F3(engine::Time::time() - start));
}
