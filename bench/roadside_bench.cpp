// An hour on each town-road location, headless, the second half measured: the location's own
// generator (its stops, signs, caps, sections, turns, building lots, edges, fences and
// decorations) over its real roadside and pools. Reports the heap allocations per plane once the
// road and its pools are warm, how far the pools grew and the warnings logged.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "alloc_counter.h"
#include "content/registry.h"
#include "content/road/life/roadlife_parts.h"
#include "content/road/roadside/roadside_content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/UkraineRoad.h"
#include "road/roadside/ObstacleManager.h"
#include "road/locations/town_road_fixture.h"

namespace {

size_t PoolPieces(const ObstacleManager& m) {
  size_t n = 0;
  for (auto* lists : {&m.bordersL, &m.bordersR})
    for (auto& [k, list] : *lists) n += list.size();
  for (auto& [k, list] : m.edges) n += list.size();
  for (auto& [k, list] : m.specEdges) n += list.size();
  for (auto& [k, list] : m.decorations) n += list.size();
  for (auto& [k, list] : m.fences) n += list.size();
  return n;
}


// Frames as the game steps them: the render system gathers the renderers each frame, which also
// compacts the list that hidden objects leave holes in (without it the list only grows).
void Run(testing_support::HeadlessWorld& h, int frames) {
  for (int i = 0; i < frames; ++i) {
    h.Step();
    engine::Renderer::All();
  }
}

template <class Generator>
void RoadsideHalfHour(benchmark::State& state, const char* location) {
  content::RegisterRoadLifeContent();
  content::RegisterRoadsideContent();
  for (auto _ : state) {
    // The location's scene as the drive tests build it, with a car that takes the section markers
    // and town signs through their triggers; the side alerts are left out (the recording ones keep
    // a list).
    town_road_test::TownRoad<Generator> t(location);
    testing_support::HeadlessWorld& h = t.headless;
    Generator& r = t.road();
    r.sideAlerts = nullptr;
    ObstacleManager* pool = ObstacleManager::Instance;
    // The pool must hold every class the location's rows ask for, or the figures are of a bare road.
    if (const std::string missing = r.MissingRowClasses(*pool); !missing.empty()) {
      state.SkipWithError(("the roadside pool lacks " + missing).c_str());
      return;
    }
    t.Start(0.8f);  // 40 units a second
    Run(h, 60 * 1800);  // half an hour: every stop placed, every pool, list and sequence frame at its size

    const int planesBefore = r.planeNumber;
    const size_t piecesBefore = PoolPieces(*pool);
    const uint64_t allocsBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    const int warnBefore = engine::Log::WarningCount();
    Run(h, 60 * 1800);
    const uint64_t allocs = bench::AllocationCount() - allocsBefore;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["warnings"] = engine::Log::WarningCount() - warnBefore;
    const double planes = r.planeNumber - planesBefore;
    state.counters["planes"] = planes;
    state.counters["planes_per_wall_second"] = planes / wall;
    state.counters["allocs_per_plane"] = static_cast<double>(allocs) / (planes > 0 ? planes : 1);
    state.counters["pool_pieces_grown"] = static_cast<double>(PoolPieces(*pool) - piecesBefore);
  }
}

}  // namespace

static void BM_RoadsideHalfHourPoland(benchmark::State& state) { RoadsideHalfHour<PolandRoad>(state, "poland"); }
static void BM_RoadsideHalfHourUkraine(benchmark::State& state) { RoadsideHalfHour<UkraineRoad>(state, "ukraine"); }
static void BM_RoadsideHalfHourMexico(benchmark::State& state) { RoadsideHalfHour<MexicoRoad>(state, "mexico"); }
BENCHMARK(BM_RoadsideHalfHourPoland)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadsideHalfHourUkraine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadsideHalfHourMexico)->Iterations(1)->Unit(benchmark::kMillisecond);
