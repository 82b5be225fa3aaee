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
#include "furnished_road.h"

namespace {

using bench::FurnishedRoad;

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
    road_test::RoadScene<FurnishedRoad> s([&](FurnishedRoad& r) { pool = bench::FurnishLikePoland(r); });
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
