// The player's car: its physics step on its own, and one simulated minute of a run headless
// (steering, drifts and brakes by touch), with the heap allocations per step.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "alloc_counter.h"
#include "car/CarLinks.h"
#include "car/CarMotion.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "catalogue/CarSetup.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/assets.h"
#include "support/headless.h"

namespace {

// The car on an endless asphalt road, steered by a fixed pattern of touches.
class BenchLinks : public CarLinks {
 public:
  std::array<CarTouch, 2> touches{};
  int count = 0;
  std::string CarObjName(int) override { return "BenchCar"; }
  bool liveGround = false;
  GroundHit ProbeGround(const engine::Vec3& front, const engine::Vec3& back) override {
    return liveGround ? CarLinks::ProbeGround(front, back) : GroundHit{true, true, false};
  }
  int ReadTouches(std::array<CarTouch, 2>& out) override {
    out = touches;
    return count;
  }
  engine::Vec2 ScreenSize() override { return {1280, 720}; }
  void LoadScene(std::string_view) override {}
};

void RegisterBenchCar() {
  engine::AssetRegistry::RegisterTemplate("Cars/BenchCar", [](engine::GameObject& root) {
    auto* car = root.AddComponent<CarObject>();
    engine::GameObject* front = engine::World::Get().CreateObject("front", &root.transform());
    engine::GameObject* back = engine::World::Get().CreateObject("back", &root.transform());
    car->frontCollision = &front->transform();
    car->backCollision = &back->transform();
  });
  engine::AssetRegistry::RegisterAsset<CarSetup>("CarSetup/BenchCar", [] {
    auto setup = std::make_shared<CarSetup>();
    Difficulty d;
    d.maxSpeed = 1;
    d.acceleration = 0.2f;
    d.grip = 5;
    d.turningSpeed = 100;
    d.turningResponse = 5;
    setup->difficultyLevels = {d, d, d};
    setup->multiplier = 1;
    setup->bodyLean = 1;
    return setup;
  });
}

// A loaded car past its start delay, with a full tank so a long run never stops; with `physics`
// it has a kinematic body and box and drives on one wide asphalt slab, its rays cast for real.
CarMovement* StartBenchRun(testing_support::HeadlessWorld& h, bool physics = false) {
  RegisterBenchCar();
  engine::GameObject* object = engine::GameObject::Create("PlayerCar");
  object->SetActive(false);
  if (physics) {
    engine::GameObject* slab = engine::GameObject::Create("Road");
    slab->SetTag("Asphalt");
    slab->transform().SetPosition({0, -0.5f, 0});
    slab->AddComponent<engine::BoxCollider>()->SetSize({20000, 1, 20000});
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.2f, 4});
  }
  auto* car = object->AddComponent<CarMovement>();
  car->trackName = "desert_01";
  car->diffMultiplier = {1, 1.5f, 2};
  car->introPlayed = true;
  object->SetActive(true);
  for (int i = 0; i < 180 && (!car->carLoaded || car->startDelay); ++i) h.Step();
  car->fullTank = true;
  return car;
}

// Touch pattern of one 12-second cycle (frames at 60 per second): steer right, drift right,
// straight, steer left, a quick pair that brakes, straight.
void PatternAt(int frame, BenchLinks& links, int& lastCount) {
  const int t = frame % 720;
  const engine::Vec2 left{300, 300}, right{980, 300};
  auto set = [&](int n, engine::Vec2 a, engine::Vec2 b) {
    const bool changed = n != lastCount;
    links.count = n;
    links.touches[0] = {a, changed && n >= 1 && lastCount < 1 ? CarTouchPhase::Began : CarTouchPhase::Stationary};
    links.touches[1] = {b, changed && n == 2 ? CarTouchPhase::Began : CarTouchPhase::Stationary};
    lastCount = n;
  };
  if (t < 120) set(1, right, {});
  else if (t < 300) set(2, right, left);
  else if (t < 360) set(0, {}, {});
  else if (t < 480) set(1, left, {});
  else if (t < 540) set(0, {}, {});
  else if (t < 560) set(2, left, right);  // both within one frame: a brake
  else set(0, {}, {});
}

}  // namespace

static void BM_CarPhysicsStep(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  BenchLinks links;
  CarLinks::Set(&links);
  CarMovement* car = StartBenchRun(h);
  car->newSteering = 1.5f;
  car->handbrakeDir = 1;
  for (int i = 0; i < 500; ++i) carmotion::PhysicsStep(*car, 0.02f);  // warm up
  const uint64_t before = bench::AllocationCount();
  int64_t steps = 0;
  for (auto _ : state) {
    carmotion::PhysicsStep(*car, 0.02f);
    if (++steps % 200 == 0) car->newSteering = -car->newSteering;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(steps);
  CarLinks::Set(nullptr);
}
BENCHMARK(BM_CarPhysicsStep)->Unit(benchmark::kNanosecond);

static void BM_CarRunOneMinute(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  BenchLinks links;
  links.liveGround = state.range(0) != 0;
  CarLinks::Set(&links);
  CarMovement* car = StartBenchRun(h, links.liveGround);
  int lastCount = 0;
  for (int f = 0; f < 720; ++f) {  // one cycle to warm every pool up
    PatternAt(f, links, lastCount);
    h.Step();
  }
  uint64_t allocations = 0;
  double steps = 0;
  for (auto _ : state) {
    const uint64_t before = bench::AllocationCount();
    const uint64_t stepsBefore = h.world().clock().stepCount;
    for (int f = 0; f < 3600; ++f) {
      PatternAt(f, links, lastCount);
      h.Step();
    }
    allocations += bench::AllocationCount() - before;
    steps += static_cast<double>(h.world().clock().stepCount - stepsBefore);
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
  state.counters["time_per_step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["drift_seconds"] = car->powerDriftTime;
  CarLinks::Set(nullptr);
}
// Argument 0: the ground is a fixed answer; 1: a kinematic body, a collider and two real rays.
BENCHMARK(BM_CarRunOneMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
