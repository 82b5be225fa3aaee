// Ten minutes of driving through traffic, headless: the content's twelve traffic cars released by
// the road, each casting its look-ahead rays every physics step, and a police car chasing the
// player. Reports physics steps per wall second and heap allocations per step once warm.
#include <benchmark/benchmark.h>

#include <chrono>

#include "alloc_counter.h"
#include "car/CarMovement.h"
#include "content/registry.h"
#include "content/road/life/roadlife_parts.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/assets.h"
#include "road/life/AICars.h"
#include "road/life/PolicePatrol.h"
#include "road/road_fixture.h"

static void BM_TrafficTenMinutes(benchmark::State& state) {
  static bool registered = [] {
    content::RegisterAudioContent();
    content::RegisterRoadLifeContent();
    return true;
  }();
  (void)registered;
  engine::AudioSystem::SetDevicePolicy(engine::AudioSystem::DevicePolicy::Silent);
  using engine::GameObject;
  for (auto _ : state) {
    testing_support::HeadlessWorld h;
    road_test::RoadScene<road_test::TestRoad> s([](RoadManager& r) {
      r.planeCount = 30;
      r.roadLength = 60;
      r.roadStart = -10;
    });
    s.road->placeObjects = false;
    s.road->ResetRoad();
    GameObject* controller = engine::GameObject::Create("Controller");
    auto* car = controller->AddComponent<CarMovement>();
    car->SetEnabled(false);
    CarMovement::Instance = car;
    car->roadDiff = 7;
    car->carVelocity = 0.5f;
    engine::Content::Instantiate(content::roadlife::kTrafficPath);
    GameObject* post = engine::Content::Instantiate(content::roadlife::kPolicePatrolPath);
    s.PutCar(s.road->PlaneMarker(s.road->closestPlane)->position());
    s.driver->speed = 0.5f;
    post->GetComponent<PolicePatrol>()->ShowLights();
    h.Step(60 * 60);  // warm up: traffic on the road, pools and lists at their steady sizes

    const uint64_t stepsBefore = h.world().clock().stepCount;
    const uint64_t allocsBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    h.Step(60 * 600);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t allocs = bench::AllocationCount() - allocsBefore;
    const double steps = static_cast<double>(h.world().clock().stepCount - stepsBefore);
    state.counters["steps"] = steps;
    state.counters["steps_per_wall_second"] = steps / wall;
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / (steps > 0 ? steps : 1);
    CarMovement::Instance = nullptr;
  }
}
BENCHMARK(BM_TrafficTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);
