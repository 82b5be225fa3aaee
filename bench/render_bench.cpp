// A frame of the demonstration scene with 2,000 buildings at 1280x720: on the GL back end in a real
// window (run under `xvfb-run -a -s "-screen 0 1280x720x24"` where there is no display), and on the
// null back end, which measures culling and sorting alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "alloc_counter.h"
#include "content/demo/render_demo.h"
#include "content/registry.h"
#include "engine/render/gl_device.h"
#include "engine/render/null_device.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "support/headless.h"

using namespace engine;

namespace {
constexpr int kBuildings = 2000;

void Report(benchmark::State& state, RenderSystem& rs, uint64_t allocsBefore, int64_t frames) {
  state.counters["draw_calls"] = rs.stats().drawCalls;
  state.counters["visible"] = rs.stats().visible;
  state.counters["culled"] = rs.stats().culled;
  state.counters["triangles"] = rs.stats().triangles;
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocsBefore) / static_cast<double>(frames);
}
}  // namespace

static void BM_RenderDemoFrameGl(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("needs a display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
    return;
  }
  std::string error;
  WindowOptions wo;
  wo.vsync = false;
  wo.resizable = false;
  auto window = Window::Open(wo, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    testing_support::HeadlessWorld h;
    Window* w = window.get();
    auto device = MakeGlDevice([w] { w->SwapBuffers(); }, &error);
    if (!device) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto* rs = h.world().AddSystem(std::make_unique<RenderSystem>(std::move(device)));
    content::RegisterGameContent();
    content::BuildRenderDemo(kBuildings);
    h.Step(30);  // uploads done, pools at size
    uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
      h.Step(1);
      ++frames;
    }
    Report(state, *rs, before, frames);
    RenderSettings::Reset();
  }
}
BENCHMARK(BM_RenderDemoFrameGl)->Unit(benchmark::kMillisecond)->MinTime(3.0);

static void BM_RenderDemoFrameNull(benchmark::State& state) {
  Screen::Reset();
  testing_support::HeadlessWorld h;
  auto* rs = h.world().AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullDevice>()));
  content::RegisterGameContent();
  content::BuildRenderDemo(kBuildings);
  h.Step(30);
  uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    h.Step(1);
    ++frames;
  }
  Report(state, *rs, before, frames);
  RenderSettings::Reset();
}
BENCHMARK(BM_RenderDemoFrameNull)->Unit(benchmark::kMicrosecond);
