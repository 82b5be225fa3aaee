// A frame of 10,000 objects, 1,000 of them with a per-frame handler and 1,000 with a per-step one.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/core/world.h"
#include "support/headless.h"

using namespace engine;

namespace {
struct Spinner : Component {
  float angle = 0;
  void Update() override {
    angle += 1.0f;
    transform().SetLocalRotation(Euler(0, angle, 0));
  }
};
struct Stepper : Component {
  float x = 0;
  void FixedUpdate() override {
    x += 0.1f;
    transform().SetLocalPosition({x, 0, 0});
  }
};
struct Ticker : Component {
  Sequence Tick() {
    while (true) co_await WaitSeconds(0.1);
  }
  void Start() override { StartSequence("Tick", Tick()); }
};
}  // namespace

static void BM_CoreFrame10k(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  for (int i = 0; i < 10000; ++i) {
    GameObject* o = GameObject::Create("o" + std::to_string(i));
    if (i < 1000) o->AddComponent<Spinner>();
    else if (i < 2000) o->AddComponent<Stepper>();
    else if (i < 2100) o->AddComponent<Ticker>();
  }
  h.Step(120);  // warm up: every list and pool at its steady size
  uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    h.Step(1);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_CoreFrame10k)->Unit(benchmark::kMicrosecond);
