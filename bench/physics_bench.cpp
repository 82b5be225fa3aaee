// The physics step the game runs all day: the player's kinematic car and 20 kinematic traffic
// cars on a 1 km road with 600 static colliders (roadside boxes, obstacles and pickups in the
// lane, the road's mesh), two ground rays per step. Time and heap allocations per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/headless.h"

using namespace engine;

namespace {

constexpr float kRoadLength = 1000;

// Bullet's memory comes through the physics layer's pooled allocator, which takes new blocks
// with operator new: the allocation counter sees them.

// Drives along z at a fixed speed and starts over at the far end; probes the ground twice a step.
struct BenchCar : Component {
  float speed = 0.5f;  // per step
  float lane = 0;
  bool probes = false;
  int hits = 0, triggers = 0, grounded = 0;
  Rigidbody* rb = nullptr;
  void Start() override { rb = GetComponent<Rigidbody>(); }
  void FixedUpdate() override {
    Vec3 p = rb->position();
    p.z += speed;
    if (p.z > kRoadLength - 5) p.z = 5;
    if (p.z < 5) p.z = kRoadLength - 5;
    rb->MovePosition(p);
    if (probes) {
      RaycastHit hit;
      grounded += Physics::Raycast(p + Vec3(0, 0.5f, 1.5f), -kUp, 10, hit);
      grounded += Physics::Raycast(p + Vec3(0, 0.5f, -1.5f), -kUp, 10, hit);
    }
  }
  void OnCollisionEnter(const Collision&) override { ++hits; }
  void OnTriggerEnter(Collider&) override { ++triggers; }
};

GameObject* Box(const std::string& name, const Vec3& pos, const Vec3& size, bool trigger = false) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(pos);
  auto* b = o->AddComponent<BoxCollider>();
  b->SetSize(size);
  b->SetIsTrigger(trigger);
  return o;
}

void RoadMesh(int planes, float z0, std::vector<Vec3>& verts, std::vector<uint32_t>& tris) {
  verts.clear();
  tris.clear();
  float planeLength = kRoadLength / static_cast<float>(planes);
  for (int k = 0; k <= planes; ++k) {
    float z = z0 + static_cast<float>(k) * planeLength;
    verts.push_back({-5, 0, z});
    verts.push_back({5, 0, z});
  }
  for (uint32_t k = 0; k < static_cast<uint32_t>(planes); ++k) {
    uint32_t a = 2 * k;
    tris.insert(tris.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

struct BenchScene {
  BenchCar* player = nullptr;
  MeshCollider* road = nullptr;
};

BenchScene BuildScene() {
  BenchScene s;
  GameObject* road = GameObject::Create("Road");
  std::vector<Vec3> verts;
  std::vector<uint32_t> tris;
  RoadMesh(20, 0, verts, tris);  // 42 vertices
  s.road = road->AddComponent<MeshCollider>();
  s.road->SetMesh(verts, tris);
  // 599 more static colliders: roadside boxes both sides, obstacles and pickups in the lane.
  int made = 1;
  for (int i = 0; made < 600; ++i, ++made) {
    float z = static_cast<float>(i) * (kRoadLength / 600.0f);
    if (i % 30 == 0) Box("Obstacle" + std::to_string(i), Vec3(0, 0.5f, z), Vec3(1));
    else if (i % 15 == 0) Box("Pickup" + std::to_string(i), Vec3(0, 1, z), Vec3(1), true);
    else Box("Side" + std::to_string(i), Vec3(i % 2 ? 7.0f : -7.0f, 1, z), Vec3(2, 2, 1.5f));
  }
  auto car = [](const std::string& name, float z, float lane, float speed) {
    GameObject* o = Box(name, Vec3(lane, 0.65f, z), Vec3(1.8f, 1.2f, 4));
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    auto* c = o->AddComponent<BenchCar>();
    c->lane = lane;
    c->speed = speed;
    return c;
  };
  s.player = car("Player", 10, 0, 0.5f);
  s.player->probes = true;
  for (int i = 0; i < 20; ++i) {
    bool oncoming = i % 2 == 1;
    car("Traffic" + std::to_string(i), 20.0f + static_cast<float>(i) * 45, oncoming ? -2.5f : 2.5f,
        oncoming ? -0.3f : 0.35f);
  }
  return s;
}

}  // namespace

static void BM_PhysicsStepRoad(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  BenchScene s = BuildScene();
  // Warm up past a whole lap of the player so every pool, pair cache and list is at its size.
  for (int i = 0; i < 2500; ++i) h.world().Frame(0.02f);
  uint64_t before = bench::AllocationCount();
  int64_t steps = 0;
  for (auto _ : state) {
    h.world().Frame(0.02f);  // one frame, one physics step
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(steps);
  state.counters["colliders"] = PhysicsWorld::Of(h.world()).colliderCount();
  state.counters["ground_hits_per_step"] =
      static_cast<double>(s.player->grounded) / static_cast<double>(steps + 2500);
  if (s.player->hits == 0 || s.player->triggers == 0) state.SkipWithError("the player met nothing");
}
BENCHMARK(BM_PhysicsStepRoad)->Unit(benchmark::kMicrosecond);

// The same, with the roadside pools at work: every fifth step four boxes behind the car are
// switched off, moved ahead of it and switched on again, as planes are recycled.
static void BM_PhysicsStepRoadPoolChurn(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  BenchScene s = BuildScene();
  std::vector<GameObject*> pool;
  for (GameObject* o : h.world().objects())
    if (o->name().rfind("Side", 0) == 0) pool.push_back(o);
  size_t next = 0;
  int64_t step = 0;
  auto recycle = [&] {
    if (++step % 5 != 0) return;
    float carZ = s.player->transform().position().z;
    for (int k = 0; k < 4; ++k) {
      GameObject* o = pool[next++ % pool.size()];
      o->SetActive(false);
      Vec3 p = o->transform().position();
      p.z = std::fmod(carZ + 300 + static_cast<float>(k) * 3, kRoadLength);
      o->transform().SetPosition(p);
      o->SetActive(true);
    }
  };
  for (int i = 0; i < 2500; ++i) {
    recycle();
    h.world().Frame(0.02f);
  }
  uint64_t before = bench::AllocationCount();
  int64_t steps = 0;
  for (auto _ : state) {
    recycle();
    h.world().Frame(0.02f);
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStepRoadPoolChurn)->Unit(benchmark::kMicrosecond);

// The road rewrites its mesh after every plane: 42 vertices, same counts, refitted in place.
static void BM_RoadMeshRefresh(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  BenchScene s = BuildScene();
  std::vector<Vec3> verts;
  std::vector<uint32_t> tris;
  RoadMesh(20, 0, verts, tris);
  float shift = 0;
  for (int i = 0; i < 10; ++i) s.road->SetMesh(verts, tris);
  uint64_t before = bench::AllocationCount();
  int64_t n = 0;
  for (auto _ : state) {
    shift += 0.01f;
    for (auto& v : verts) v.z += 0.01f;
    s.road->SetMesh(verts, tris);
    ++n;
  }
  state.counters["allocs_per_refresh"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(n);
  if (s.road->rebuildCount() != 1) state.SkipWithError("the refresh rebuilt the tree");
}
BENCHMARK(BM_RoadMeshRefresh)->Unit(benchmark::kMicrosecond);

// One ground probe: a 10-unit ray down onto the road among the 600 colliders.
static void BM_GroundRay(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  BuildScene();
  for (int i = 0; i < 200; ++i) h.world().Frame(0.02f);
  float z = 0;
  uint64_t before = bench::AllocationCount();
  int64_t n = 0;
  for (auto _ : state) {
    z = z > 990 ? 0 : z + 0.37f;
    RaycastHit hit;
    benchmark::DoNotOptimize(Physics::Raycast(Vec3(0.5f, 1, z), -kUp, 10, hit));
    ++n;
  }
  state.counters["allocs_per_ray"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(n);
}
BENCHMARK(BM_GroundRay)->Unit(benchmark::kNanosecond);
