// An hour of driving on the base road, headless: planes laid per second of wall time and heap
// allocations per plane once the road is warm.
#include <benchmark/benchmark.h>

#include <chrono>

#include "alloc_counter.h"
#include "road/road_fixture.h"

static void BM_RoadHourOfDriving(benchmark::State& state) {
  for (auto _ : state) {
    testing_support::HeadlessWorld h;
    road_test::RoadScene<> s([](RoadManager& r) {
      r.planeCount = 20;
      r.roadLength = 100;
    });
    s.road->ResetRoad();
    s.road->MakeRoadAsphalt();
    s.road->StartGenerate();
    s.PutCar(s.road->PlaneMarker(s.road->closestPlane)->position());
    s.driver->speed = 1.2f;  // 60 units a second: twelve planes a second
    h.Step(60 * 10);         // warm up: every list and pool at its steady size

    const int planesBefore = s.road->planeNumber;
    const uint64_t allocsBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    h.Step(60 * 3600);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t allocs = bench::AllocationCount() - allocsBefore;
    const double planes = s.road->planeNumber - planesBefore;
    state.counters["planes"] = planes;
    state.counters["planes_per_wall_second"] = planes / wall;
    state.counters["allocs_per_plane"] =
        static_cast<double>(allocs) / (planes > 0 ? planes : 1);
  }
}
BENCHMARK(BM_RoadHourOfDriving)->Iterations(1)->Unit(benchmark::kMillisecond);
