// A frame of the demonstration scene with 2,000 buildings at 1280x720: on the GL back end in a real
// window (run under `xvfb-run -a -s "-screen 0 1280x720x24"` where there is no display), and on the
// null back end, which measures culling and sorting alone. And a frame of a road furnished from
// Poland's roadside pools, seen from behind the car, on both back ends.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "alloc_counter.h"
#include "furnished_road.h"
#include "process_cpu.h"
#include "road/road_fixture.h"
#include "engine/render/camera.h"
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

void Report(benchmark::State& state, RenderSystem& rs, uint64_t allocsBefore, int64_t frames, double cpuBefore) {
  state.counters["process_cpu_ms_per_frame"] =
      (bench::ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(frames);
  state.counters["draw_calls"] = rs.stats().drawCalls;
  state.counters["visible"] = rs.stats().visible;
  state.counters["culled"] = rs.stats().culled;
  state.counters["triangles"] = rs.stats().triangles;
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocsBefore) / static_cast<double>(frames);
}
}  // namespace

// A real window with the GL back end, or null (the reason handed to the benchmark).
std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("needs a display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
    return nullptr;
  }
  std::string error;
  WindowOptions wo;
  wo.vsync = false;
  wo.resizable = false;
  auto window = Window::Open(wo, error);
  if (!window) state.SkipWithError(error.c_str());
  return window;
}

// Behind the car, turned the way the road runs under it, as the chase camera would be.
class BehindTheCar : public Component {
 public:
  road_test::RoadScene<bench::FurnishedRoad>* scene = nullptr;
  void LateUpdate() override {
    Transform* ahead = scene->road->PlaneMarker(scene->road->closestPlane + 1);
    if (!ahead) return;
    const Quat yaw = YawOnly(ahead->rotation());
    const Vec3 car = scene->carObject->transform().position();
    transform().SetPositionAndRotation(car + yaw * Vec3(0, 3.5f, -7), yaw * Euler(Vec3(12, 0, 0)));
  }
};

// The furnished road driven for twenty seconds (its 24 planes furnished and passed several times), then measured frame by frame
// with the car moving on at four planes a second.
void FurnishedRoadFrames(benchmark::State& state, std::unique_ptr<RenderDevice> device) {
  content::RegisterGameContent();
  testing_support::HeadlessWorld h;
  auto* rs = h.world().AddSystem(std::make_unique<RenderSystem>(std::move(device)));
  road_test::RoadScene<bench::FurnishedRoad> s([](bench::FurnishedRoad& r) { bench::FurnishLikePoland(r); });
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<BehindTheCar>()->scene = &s;
  auto* cam = camObj->AddComponent<Camera>();
  cam->farClipPlane = 250;
  GameObject::Create("Sun")->AddComponent<Light>();
  s.road->ResetRoad();
  s.road->MakeRoadAsphalt();
  s.road->StartGenerate();
  s.PutCar(s.road->PlaneMarker(s.road->closestPlane)->position());
  s.driver->speed = 0.8f;
  h.Step(60 * 20);
  uint64_t before = bench::AllocationCount();
  const double cpu = bench::ProcessCpuSeconds();
  int64_t frames = 0;
  for (auto _ : state) {
    h.Step(1);
    ++frames;
  }
  Report(state, *rs, before, frames, cpu);
  RenderSettings::Reset();
}

static void BM_FurnishedRoadFrameGl(benchmark::State& state) {
  auto window = OpenWindow(state);
  if (!window) return;
  std::string error;
  Window* w = window.get();
  auto device = MakeGlDevice([w] { w->SwapBuffers(); }, &error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  FurnishedRoadFrames(state, std::move(device));
}
BENCHMARK(BM_FurnishedRoadFrameGl)->Unit(benchmark::kMillisecond)->MinTime(3.0);

static void BM_FurnishedRoadFrameNull(benchmark::State& state) {
  Screen::Reset();
  FurnishedRoadFrames(state, std::make_unique<NullDevice>());
}
BENCHMARK(BM_FurnishedRoadFrameNull)->Unit(benchmark::kMicrosecond);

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
    const double cpu = bench::ProcessCpuSeconds();
    int64_t frames = 0;
    for (auto _ : state) {
      h.Step(1);
      ++frames;
    }
    Report(state, *rs, before, frames, cpu);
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
  const double cpu = bench::ProcessCpuSeconds();
  int64_t frames = 0;
  for (auto _ : state) {
    h.Step(1);
    ++frames;
  }
  Report(state, *rs, before, frames, cpu);
  RenderSettings::Reset();
}
BENCHMARK(BM_RenderDemoFrameNull)->Unit(benchmark::kMicrosecond);
