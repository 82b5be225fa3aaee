// What the car meets, in steady state: contacts handled every physics step (scraping along a
// wall), and the cap magnet scanning a pool of caps that the road keeps refilling, with the heap
// allocations of each.
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "car/CarLinks.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/PowerupManager.h"
#include "catalogue/CarSetup.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/assets.h"
#include "support/headless.h"

namespace {

class EventsBenchLinks : public CarLinks {
 public:
  std::string CarObjName(int) override { return "EventsBenchCar"; }
  GroundHit ProbeGround(const engine::Vec3&, const engine::Vec3&) override { return {true, true, false}; }
  int ReadTouches(std::array<CarTouch, 2>&) override { return 0; }
  engine::Vec2 ScreenSize() override { return {1280, 720}; }
  void LoadScene(std::string_view) override {}
};

CarMovement* StartRun(testing_support::HeadlessWorld& h) {
  engine::AssetRegistry::RegisterTemplate("Cars/EventsBenchCar", [](engine::GameObject& root) {
    auto* car = root.AddComponent<CarObject>();
    car->frontCollision = &engine::World::Get().CreateObject("front", &root.transform())->transform();
    car->backCollision = &engine::World::Get().CreateObject("back", &root.transform())->transform();
  });
  engine::AssetRegistry::RegisterAsset<CarSetup>("CarSetup/EventsBenchCar", [] {
    auto setup = std::make_shared<CarSetup>();
    Difficulty d;
    d.maxSpeed = 1;
    d.acceleration = 0.2f;
    d.grip = 5;
    d.turningSpeed = 100;
    d.turningResponse = 5;
    setup->difficultyLevels = {d, d, d};
    setup->multiplier = 1;
    return setup;
  });
  engine::GameObject* object = engine::GameObject::Create("PlayerCar");
  object->SetActive(false);
  auto* car = object->AddComponent<CarMovement>();
  car->trackName = "desert_01";
  car->diffMultiplier = {1, 1.5f, 2};
  car->introPlayed = true;
  object->SetActive(true);
  for (int i = 0; i < 180 && (!car->carLoaded || car->startDelay); ++i) h.Step();
  car->fullTank = true;
  return car;
}

}  // namespace

// A strong bump on the car's flank every physics step: bounce, slide damping, and a counted hit
// (with its bump feedback) whenever the debounce allows; the damage never reaches a crash.
static void BM_CarContactEveryStep(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  EventsBenchLinks links;
  CarLinks::Set(&links);
  CarMovement* car = StartRun(h);
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->AddComponent<CollisionType>()->collisionType = ECollisionType::BumpStrong;
  auto* box = wall->AddComponent<engine::BoxCollider>();
  engine::ContactPoint contact;
  contact.normal = {-1, 0, 0};
  engine::Collision collision;
  collision.collider = box;
  collision.gameObject = wall;
  auto touch = [&] {
    car->hitNR = 0;
    contact.point = car->transform().TransformPoint({0.9f, 0, 0});
    collision.contacts = std::span<const engine::ContactPoint>(&contact, 1);
    car->OnCollisionEnter(collision);
  };
  for (int i = 0; i < 120; ++i) {
    touch();
    h.Step();
  }
  uint64_t allocations = 0;
  double steps = 0;
  for (auto _ : state) {
    const uint64_t before = bench::AllocationCount();
    for (int i = 0; i < 60; ++i) {
      touch();
      h.Step();
    }
    allocations += bench::AllocationCount() - before;
    steps += 60;
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
  CarLinks::Set(nullptr);
}
BENCHMARK(BM_CarContactEveryStep)->Unit(benchmark::kMicrosecond);

// The cap magnet over its whole 19 s, with four caps laid beside the car every quarter second
// and taken by the next tick; the first magnet warms the pools up, and the pool must not grow.
static void BM_CarCapMagnet(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  EventsBenchLinks links;
  CarLinks::Set(&links);
  CarMovement* car = StartRun(h);

  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("cap");
    c->AddParameter("collected", engine::AnimatorParameterType::Bool);
    c->AddState("Idle");
    return c;
  }();
  engine::GameObject* cap = engine::GameObject::Create("Cap");
  cap->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  cap->AddComponent<engine::Animator>(controller);
  cap->SetActive(false);
  engine::GameObject* root = engine::GameObject::Create("Powerups");
  root->SetActive(false);
  auto* pools = root->AddComponent<PowerupManager>();
  pools->coin = cap;
  pools->scoin = cap;
  root->SetActive(true);

  auto magnetRun = [&] {
    car->StartPowerup(5);
    for (int frame = 0; frame < 19 * 60 + 30; ++frame) {
      if (frame % 15 == 0) {
        const engine::Vec3 at = car->transform().position();
        for (int i = 0; i < 4; ++i) pools->GetNewCoin(at + engine::Vec3(3.0f * static_cast<float>(i) - 4.5f, 0, 6));
      }
      h.Step();
    }
    // Caps laid after the last tick are left on the road; the road's recycling takes them.
    pools->ResetAll();
  };
  magnetRun();
  uint64_t allocations = 0;
  double ticks = 0;
  for (auto _ : state) {
    const uint64_t before = bench::AllocationCount();
    magnetRun();
    allocations += bench::AllocationCount() - before;
    ticks += 76;
  }
  state.counters["allocs_per_tick"] = static_cast<double>(allocations) / ticks;
  state.counters["pool_size"] = static_cast<double>(pools->coins.size());
  CarLinks::Set(nullptr);
}
BENCHMARK(BM_CarCapMagnet)->Unit(benchmark::kMillisecond);
