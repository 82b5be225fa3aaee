// A frame of the effects a run shows at once: 40 particle systems emitting, 8 trails, 20 animators
// and 10 looping sounds with one-shots, in steady state.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/null_device.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "support/headless.h"

using namespace engine;

namespace {
// Keeps the effects busy: moves its object forward 5 units a second while weaving 3 to either
// side, varies the animator's speed between 0 and 1, and fires a one-shot about every 30 updates.
// Its clock advances a fixed 1/60 per update, whatever the frame's real length, so runs follow the
// same path.
struct Driver : Component {
  Animator* animator = nullptr;
  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> shot;
  float t = 0;
  void Update() override {
    t += 1.0f / 60;
    transform().SetPosition({std::sin(t) * 3, 0, t * 5});
    if (animator) animator->SetFloat("speed", 0.5f + 0.5f * std::sin(t));
    if (source && static_cast<int>(t * 60) % 30 == 0) source->PlayOneShot(shot, 0.5f);
  }
};
}  // namespace

// Argument 0 is silent and has no renderer, the base the other two compare with. Building the
// scene and warming up happen before the timed loop, so neither enters the time or the allocation
// figure.
static void BM_EffectsFrame(benchmark::State& state) {
  // Argument 1: through the sound device (run with ALSOFT_DRIVERS=null where there is no card);
  // 2: silent, with a renderer, so the effects build their meshes too.
  AudioSystem::SetDevicePolicy(state.range(0) == 1 ? AudioSystem::DevicePolicy::Auto : AudioSystem::DevicePolicy::Silent);
  const bool drawn = state.range(0) == 2;
  testing_support::HeadlessWorld h;
  std::shared_ptr<Material> material;
  if (drawn) {
    h.world().AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullDevice>()));
    auto* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    material = std::make_shared<Material>("Kalvero/Particles", "fx");
  }
  auto clip = std::make_shared<AnimationClip>("spin", 1.0f, true);
  // 0 and 360 degrees are the same pose, so the wheel repeats without a jump. The name must match
  // the child object created below.
  clip->Rotation("Wheel", {{0, {0, 0, 0}}, {1, {360, 0, 0}}});
  auto controller = std::make_shared<AnimatorController>("wheels");
  controller->AddParameter("speed", AnimatorParameterType::Float);
  int spin = controller->AddState("Spin", clip);
  controller->SetSpeedParameter(spin, "speed");
  auto loop = AudioClip::FromFloats("loop", 22050, std::vector<float>(22050, 0.1f));
  // 4000 samples at 22050 a second last about 0.18 s, so a shot ends before the same source's next
  // one, about half a second later.
  auto shot = AudioClip::FromFloats("shot", 22050, std::vector<float>(4000, 0.1f));
  for (int i = 0; i < 40; ++i) {
    auto* o = GameObject::Create("fx" + std::to_string(i));
    if (drawn) o->AddComponent<WorldMeshRenderer>()->SetSharedMaterial(material);
    auto* p = o->AddComponent<ParticleSystem>();
    // 60 a second living 1.5 s settle at about 90 particles, so the cap of 200 does not limit the
    // load.
    p->main.maxParticles = 200;
    p->main.startLifetime = 1.5f;
    p->emission.rateOverTime = 60;
    p->main.simulationSpace = i % 2 ? ParticleSystem::SimulationSpace::World : ParticleSystem::SimulationSpace::Local;
    auto* d = o->AddComponent<Driver>();
    // The index ranges overlap: objects 0 to 7 carry trail, animator and sound, 8 and 9 animator
    // and sound, 10 to 19 an animator, and the rest particles alone.
    if (i < 8) o->AddComponent<TrailRenderer>();
    if (i < 20) {
      GameObject::Create("Wheel", &o->transform());
      d->animator = o->AddComponent<Animator>(controller);
    }
    if (i < 10) {
      auto* s = o->AddComponent<AudioSource>();
      s->SetClip(loop);
      s->SetLoop(true);
      s->SetPositional(true);
      s->Play();
      d->source = s;
      // Set together with the source, since Driver checks only the source before playing the shot.
      d->shot = shot;
    }
  }
  h.Step(400);  // warm up: particle counts at their steady level, trail rings full
  // Read after the warm-up, so the growth of buffers to their steady size stays out of the result.
  // The count covers the whole process, including other threads.
  uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    h.Step(1);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  // The policy is set by a static call and not on this world, so it would otherwise carry over to
  // whatever runs next in the process.
  AudioSystem::SetDevicePolicy(AudioSystem::DevicePolicy::Auto);
}
BENCHMARK(BM_EffectsFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
