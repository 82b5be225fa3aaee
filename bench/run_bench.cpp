// A run on Poland as the program plays it: the managers from the boot, the location scene with its
// car, road, traffic, look and run screen, the input system and the interface. Headless on the
// null renderer it reports game seconds simulated per wall second; in a real window (run under
// `xvfb-run -a -s "-screen 0 1280x720x24"` where there is no display) the time of a frame at
// 1280x720 on the GL back end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/registry.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/render/gl_device.h"
#include "engine/render/null_device.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/input_bridge.h"
#include "engine/ui/ui_system.h"
#include "run/IngameController.h"
#include "support/headless.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// The game booted into Poland, stepped until the car drives.
class RunOnPoland {
 public:
  explicit RunOnPoland(std::unique_ptr<RenderDevice> device) {
    AudioSystem::SetDevicePolicy(AudioSystem::DevicePolicy::Silent);
    Screen::ReportSize(1280, 720);
    world_.world().AddSystem(std::make_unique<RenderSystem>(std::move(device)));
    InputSystem::Get();
    world_.world().AddSystem(std::make_unique<ui::UiSystem>())->SetInput(&uiInput_);
    content::RegisterGameContent();
    MainLoader::SetSceneAfterBoot("scene_poland_day");
    SceneManager::LoadScene(content::kBootScene);
    for (int i = 0; i < 60 * 20 && !Driving(); ++i) world_.Step(1, kFrame);
  }
  ~RunOnPoland() {
    MainLoader::SetSceneAfterBoot({});
    RenderSettings::Reset();
    Screen::Reset();
  }
  bool Driving() const {
    const CarMovement* car = CarMovement::Instance;
    return car && car->carLoaded && !car->startDelay && !car->gameEnded;
  }
  // One frame; an ended run is followed by the next, as the results' restart would start it.
  void Frame() {
    world_.Step(1, kFrame);
    CarMovement* car = CarMovement::Instance;
    if (car && car->gameEnded && !car->carStillGoing && IngameController::Instance)
      IngameController::Instance->RestartLevel();
  }

 private:
  testing_support::HeadlessWorld world_;
  ui::InputSystemUiSource uiInput_;
};

}  // namespace

// One iteration is one game second (60 frames of 1/60 s) of driving.
static void BM_HeadlessRunPoland(benchmark::State& state) {
  RunOnPoland run(std::make_unique<NullDevice>());
  if (!run.Driving()) {
    state.SkipWithError("the run on Poland did not start");
    return;
  }
  for (int i = 0; i < 600; ++i) run.Frame();  // pools and caches at size
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) run.Frame();
    frames += 60;
  }
  state.counters["game_seconds_per_wall_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_HeadlessRunPoland)->Unit(benchmark::kMillisecond)->MinTime(10.0);

// The steady state of one run: a minute of driving after the first ten seconds, no restart.
static void BM_HeadlessDrivingMinute(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<RunOnPoland>(std::make_unique<NullDevice>());
    for (int i = 0; i < 600; ++i) run->Frame();
    const uint64_t before = bench::AllocationCount();
    state.ResumeTiming();
    for (int i = 0; i < 3600; ++i) run->Frame();
    state.PauseTiming();
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / 3600.0;
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeadlessDrivingMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_RunFrameGl(benchmark::State& state) {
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
    Window* w = window.get();
    auto device = MakeGlDevice([w] { w->SwapBuffers(); }, &error);
    if (!device) {
      state.SkipWithError(error.c_str());
      return;
    }
    RunOnPoland run(std::move(device));
    if (!run.Driving()) {
      state.SkipWithError("the run on Poland did not start");
      return;
    }
    for (int i = 0; i < 60; ++i) run.Frame();
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
      run.Frame();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  }
}
BENCHMARK(BM_RunFrameGl)->Unit(benchmark::kMillisecond)->MinTime(5.0);
