// The car as the player sees and hears it: a minute of a run with a full car model (wheels, body,
// lights, trails, dust, drift displays), the chase camera, the engine sound and fog blends, with
// the heap allocations per frame once everything has warmed up.
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "car/CarFollow.h"
#include "car/CarObject.h"
#include "car/CarSoundManager.h"
#include "content/carmodels/car_content.h"
#include "content/enviro/enviro_content.h"
#include "content/registry.h"
#include "engine/core/game_object.h"
#include "engine/scene/assets.h"
#include "road/MaterialsManager.h"
#include "support/headless.h"

namespace {

struct LookScene {
  CarObject* car = nullptr;
  CarFollow* camera = nullptr;
  MaterialsManager* look = nullptr;
};

LookScene MakeScene(testing_support::HeadlessWorld& h) {
  content::RegisterCarContent();
  LookScene s;
  engine::GameObject* model = engine::Content::Instantiate("Cars/Monster Truck");
  s.car = model->GetComponentInChildren<CarObject>();
  s.car->locName = "desert_01";
  s.camera = content::cars::MakeChaseCamera(nullptr);
  s.camera->SetupCamera(s.car->carFollower, s.car->carFollowerClose);
  engine::GameObject* sound = engine::GameObject::Create("EngineSound");
  sound->SetActive(false);
  content::cars::ConfigureEngineSound(*sound->AddComponent<CarSoundManager>());
  sound->SetActive(true);
  engine::GameObject* lookObj = engine::GameObject::Create("Look");
  lookObj->SetActive(false);
  s.look = lookObj->AddComponent<MaterialsManager>();
  content::enviro::SetupMaterialsManager(*s.look, "desert_01");
  content::enviro::AddSharedMaterials(*s.look, &lookObj->transform());
  lookObj->SetActive(true);
  h.Step(3);
  return s;
}

// One frame of what the run controller feeds the model, as a drift comes and goes.
void Feed(LookScene& s, int frame) {
  const float phase = static_cast<float>(frame % 600) / 600;
  const bool drifting = phase > 0.3f && phase < 0.7f;
  s.car->WheelsAnimation(90);
  s.car->SetCarRotations(drifting ? 8.0f : 0.0f, drifting ? -15.0f : 5.0f);
  s.car->SetBodyAnimation(drifting ? 0.9f : 0.5f);
  s.car->SetOBodyAnimation(0.6f);
  s.car->SetTireVFX(1, phase > 0.5f ? 1.0f : 0.0f, 120, drifting ? 7.0f : 1.0f, phase);
  s.car->ShowDriftLeft(drifting);
  if (drifting) s.car->ShowDriftValue(static_cast<float>(2 + frame / 200 % 3), 125 + frame % 125);
  if (frame % 150 == 0) s.car->StartBrakeAnimation();
  if (frame % 150 == 30) s.car->StopBrakeAnimation();
  if (frame % 600 == 0) s.look->ChangeFog(frame / 600 % 3, s.car);
  if (frame % 240 == 0) s.camera->ShakeItBaby(1);
  s.car->transform().root()->SetPosition(engine::Vec3(0, 0.65f, 0.2f * static_cast<float>(frame)));
}

}  // namespace

static void BM_CarLookRunOneMinute(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  LookScene s = MakeScene(h);
  for (int f = 0; f < 1200; ++f) {  // two drift cycles and a blend to warm every pool up
    Feed(s, f);
    h.Step();
  }
  uint64_t allocations = 0;
  double frames = 0;
  for (auto _ : state) {
    const uint64_t before = bench::AllocationCount();
    for (int f = 0; f < 3600; ++f) {
      Feed(s, f);
      h.Step();
    }
    allocations += bench::AllocationCount() - before;
    frames += 3600;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["time_per_frame"] =
      benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CarLookRunOneMinute)->Unit(benchmark::kMillisecond);

// Four models a second time round: how long a run waits for its car.
static void BM_BuildCarModels(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  content::RegisterCarContent();
  for (auto _ : state) {
    engine::AssetRegistry::DropInstances();
    engine::Content::LoadTemplate("Cars/Golf");
    engine::Content::LoadTemplate("Cars/Golf Cool");
    engine::Content::LoadTemplate("Cars/Monster Truck");
    engine::Content::LoadTemplate("Cars/Juggernaut Cool");
  }
  state.counters["models_per_second"] =
      benchmark::Counter(4.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildCarModels)->Unit(benchmark::kMillisecond);
