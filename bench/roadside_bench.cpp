// An hour on a furnished road, headless, the second half measured: a generator that lines every
// plane from the roadside's pools the way a location does (border blocks, edges, decorations),
// queues and places the big stops, changes sections with their speed and town signs, and arms cap
// runs. Reports the heap allocations per plane once the road and its pools are warm, and how far
// the pools grew.
#include <benchmark/benchmark.h>

#include <chrono>

#include "alloc_counter.h"
#include "content/registry.h"
#include "content/road/life/roadlife_parts.h"
#include "content/road/roadside/roadside_content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "road/roadside/ObstacleManager.h"
#include "road/road_fixture.h"

namespace {

class FurnishedRoad : public RoadManager {
 public:
  ObstacleManager* pool = nullptr;

  void Place(engine::GameObject* o, const engine::Vec3& at, bool right) {
    if (!o) return;
    const engine::Transform& add = addHelper->transform();
    o->transform().SetPositionAndRotation(at, engine::YawOnly(add.rotation()));
    o->SetActive(true);
    if (ObjectList* list = ObstaclesOf(planeNumber)) list->push_back(o);
    (void)right;
  }

  void Stops(bool right) {
    bool& waiting = right ? waitingBigRight : waitingBigLeft;
    int& placing = right ? placingBigR : placingBigL;
    if (placing > 0) {
      placing -= 1;
      return;
    }
    if (!waiting) {
      if (nextGasStation <= 0) PlaceFuel(right);
      else if (nextDShop <= 0) PlaceDoughnut(right);
      else if (nextMotel <= 0) PlaceMotel(right);
      else if (nextJunkyard <= 0) PlaceJunkyard(right);
      else if (nextPolice <= 0) PlacePolice(right);
      else if (nextService == 0) PlaceService(right);
      return;
    }
    switch (right ? bigTypeRight : bigTypeLeft) {
      case EBigPowerup::Gas: SpawnFuel(right); break;
      case EBigPowerup::Service: SpawnService(right); break;
      case EBigPowerup::Doughnut: SpawnDoughnut(right); break;
      case EBigPowerup::Motel: SpawnMotel(right); break;
      case EBigPowerup::Junkyard: SpawnJunkyard(right); break;
      case EBigPowerup::Police: SpawnPolice(right); break;
      default: waiting = false; break;
    }
  }

  engine::Sequence AddRoadBuildings() override {
    co_await engine::NextPhysicsStep();
    --nextGasStation, --nextDShop, --nextMotel, --nextJunkyard, --nextPolice;
    Stops(planeNumber % 2 == 0);
    const engine::Transform& add = addHelper->transform();
    const engine::Vec3 right = add.right();
    // Border blocks every other plane on each free side, edges on every plane, a decoration now
    // and then.
    const int k = planeNumber % 9;
    if (planeNumber % 2 == 0) {
      if (placingBigR <= 0) Place(pool->GetNewBorderR(k).obj.Get(), add.position() + right * newRoadWidth * 1.9f, true);
      if (placingBigL <= 0) Place(pool->GetNewBorderL(k).obj.Get(), add.position() - right * newRoadWidth * 1.9f, false);
    }
    Place(pool->GetNewEdge(planeNumber % 6).obj.Get(), add.position() + right * newRoadWidth, true);
    Place(pool->GetNewSEdge(planeNumber % 6).obj.Get(), add.position() - right * newRoadWidth, false);
    if (planeNumber % 5 == 0) Place(pool->GetNewDecoration(planeNumber % 8), add.position() + right * newRoadWidth * 1.3f, true);
    // Sections and their signs; cap runs.
    if (--placeRocket <= 0) {
      roadVisType = (roadVisType + 1) % 3;
      noEdgeLeft = noEdgeRight = false;
      if (roadVisType == 0) {
        AddTownSign();
      } else {
        AddSpeedSign(roadVisType);
      }
      PlaceRockets();
    }
    if (--placeCoins <= 0) PlaceCoins();
    KeepSequence(StartSequence(AddRoadTurns()));
  }

  engine::Sequence AddRoadTurns() override {
    co_await engine::NextPhysicsStep();
    if (placingBigL <= 0 && placingBigR <= 0) {
      const float f = turnSteps != 0 ? turnStep / turnSteps : 1.0f;
      addHelper->transform().SetRotation(
          glm::normalize(glm::lerp(engine::Euler(startRotation), engine::Euler(targetRotation), f)));
      if (turnStep < turnSteps) turnStep += 1;
      waitValue -= 1;
    }
    CheckTurnSteps();
  }
};

size_t PoolPieces(const ObstacleManager& m) {
  size_t n = 0;
  for (auto* lists : {&m.bordersL, &m.bordersR})
    for (auto& [k, list] : *lists) n += list.size();
  for (auto& [k, list] : m.edges) n += list.size();
  for (auto& [k, list] : m.specEdges) n += list.size();
  for (auto& [k, list] : m.decorations) n += list.size();
  return n;
}

}  // namespace

static void BM_RoadsideHalfHour(benchmark::State& state) {
  content::RegisterRoadLifeContent();
  content::RegisterRoadsideContent();
  for (auto _ : state) {
    testing_support::HeadlessWorld h;
    ObstacleManager* pool = nullptr;
    road_test::RoadScene<FurnishedRoad> s([&](FurnishedRoad& r) {
      r.planeCount = 24;
      r.roadLength = 240;
      pool = content::roadside::AttachRoadside(r, "poland").obstacles;
      r.pool = pool;
      // The police posts are the scene's, as a run scene links them.
      for (RoadManager::ObjectRef* post : {&r.policePatrolL, &r.policePatrolR}) {
        engine::GameObject* o = engine::Content::Instantiate(content::roadlife::kPolicePatrolPath);
        if (o) o->SetActive(false);
        *post = o;
      }
    });
    s.road->ResetRoad();
    s.road->MakeRoadAsphalt();
    s.road->StartGenerate();
    s.PutCar(s.road->PlaneMarker(s.road->closestPlane)->position());
    s.driver->speed = 0.8f;  // 40 units a second: four planes a second
    h.Step(60 * 1800);       // half an hour: every stop placed, every pool, list and sequence frame at its size

    const int planesBefore = s.road->planeNumber;
    const size_t piecesBefore = PoolPieces(*pool);
    const uint64_t allocsBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    const int warnBefore = engine::Log::WarningCount();
    h.Step(60 * 1800);
    state.counters["warnings"] = engine::Log::WarningCount() - warnBefore;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t allocs = bench::AllocationCount() - allocsBefore;
    const double planes = s.road->planeNumber - planesBefore;
    state.counters["planes"] = planes;
    state.counters["planes_per_wall_second"] = planes / wall;
    state.counters["allocs_per_plane"] = static_cast<double>(allocs) / (planes > 0 ? planes : 1);
    state.counters["pool_pieces_grown"] = static_cast<double>(PoolPieces(*pool) - piecesBefore);
  }
}
BENCHMARK(BM_RoadsideHalfHour)->Iterations(1)->Unit(benchmark::kMillisecond);
