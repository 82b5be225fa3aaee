// A run as the program plays it: the managers from the boot, the location scene with its car, road,
// traffic, look and run screen, the input system and the interface, on Poland and on every other
// location scene. Headless, on the null renderer or in a world with no render system at all (the
// simulation alone), it reports game seconds simulated per wall second;
// in a real window (run under `xvfb-run -a -s "-screen 0 1280x720x24"` where there is no display)
// the cost of a frame at 1280x720 on the GL back end: wall time, CPU time of the whole process
// (the driver's rasteriser threads included), draw calls, triangles, allocations; and the same
// frame with each of the run screen's panels (revive offer, pause, results) up over the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "process_cpu.h"
#include "content/scenes/location_scenes.h"
#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/registry.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/net/http_client.h"
#include "engine/core/game_object.h"
#include "engine/render/gl_device.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/null_device.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/input_bridge.h"
#include "engine/ui/ui_system.h"
#include "run/IngameController.h"
#include "support/headless.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// The game booted into a location scene (Poland unless told), stepped until the car drives. Without
// a device the world has no render system at all: the simulation alone.
class RunOnPoland {
 public:
  // `quality`: the stored graphics level the game starts with (0 low, 1 normal, 2 high).
  explicit RunOnPoland(std::unique_ptr<RenderDevice> device, std::string_view scene = "scene_poland_day",
                       int quality = 1) {
    AudioSystem::SetDevicePolicy(AudioSystem::DevicePolicy::Silent);
    Screen::ReportSize(1280, 720);
    if (device) render_ = world_.world().AddSystem(std::make_unique<RenderSystem>(std::move(device)));
    InputSystem::Get();
    world_.world().AddSystem(std::make_unique<ui::UiSystem>())->SetInput(&uiInput_);
    // The program polls the leaderboard's requests each frame: the rivals' answers (bots, offline)
    // arrive through it, and what they cost belongs to the frame.
    world_.world().AddSystem(std::make_unique<net::HttpSystem>());
    content::RegisterGameContent();
    // The first run's start panels wait for taps: a benchmark drives runs that have had them.
    Prefs::SetInt("steeringTut", 1);
    Prefs::SetInt("brakesTut", 1);
    Prefs::SetInt("graphicSettings", quality);
    MainLoader::SetSceneAfterBoot(std::string(scene));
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
  // Returns whether the frame was one of driving (the car on the road before and after it), as
  // against the end of a run, the restart and the next run's start.
  bool Frame() {
    const bool drivingBefore = Driving();
    world_.Step(1, kFrame);
    CarMovement* car = CarMovement::Instance;
    if (car && car->gameEnded && !car->carStillGoing && IngameController::Instance) {
      IngameController::Instance->RestartLevel();
      ++restarts_;
    }
    return drivingBefore && Driving();
  }
  int64_t restarts() const { return restarts_; }

 RenderSystem& render() { return *render_; }

 private:
  testing_support::HeadlessWorld world_;
  RenderSystem* render_ = nullptr;
  ui::InputSystemUiSource uiInput_;
  int64_t restarts_ = 0;
};

// Allocations of a stretch of frames, told apart: frames of driving and the frames between runs
// (a run's end, its results, the restart and the next start). With KALVERO_ALLOC_STACKS set
// ("driving", "restart" or anything else for both) the stacks of the chosen frames' allocations
// are printed at the end, so each can be traced to its source.
class AllocationsByPhase {
 public:
  explicit AllocationsByPhase(RunOnPoland& run) : run_(run), restartsBefore_(run.restarts()) {
    if (bench::RecordStacksRequested()) {
      const std::string_view which = std::getenv("KALVERO_ALLOC_STACKS");
      stacksDriving_ = which != "restart";
      stacksBetween_ = which != "driving";
    }
  }
  void Frame() {
    // Whether this frame will be one of driving is known only after it: record the frame if
    // either phase is wanted and keep the stacks only for the phase it turned out to be.
    const bool record = stacksDriving_ || stacksBetween_;
    const uint64_t before = bench::AllocationCount();
    const size_t mark = bench::StackMark();
    if (record) bench::StartRecordingStacks();
    const bool driving = run_.Frame();
    if (record) {
      bench::StopRecordingStacks();
      if ((driving && !stacksDriving_) || (!driving && !stacksBetween_)) bench::DiscardStacksSince(mark);
    }
    const uint64_t made = bench::AllocationCount() - before;
    if (driving) {
      ++drivingFrames_;
      drivingAllocs_ += made;
    } else {
      ++otherFrames_;
      otherAllocs_ += made;
    }
  }
  void Report(benchmark::State& state, const char* title) const {
    const int64_t restarts = run_.restarts() - restartsBefore_;
    const int64_t frames = drivingFrames_ + otherFrames_;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(drivingAllocs_ + otherAllocs_) / static_cast<double>(frames) : 0.0;
    state.counters["allocs_per_driving_frame"] =
        drivingFrames_ ? static_cast<double>(drivingAllocs_) / static_cast<double>(drivingFrames_) : 0.0;
    state.counters["restarts"] = static_cast<double>(restarts);
    if (restarts > 0)
      state.counters["allocs_per_restart"] = static_cast<double>(otherAllocs_) / static_cast<double>(restarts);
    if (stacksDriving_ || stacksBetween_) bench::PrintRecordedStacks(stderr, title);
  }

 private:
  RunOnPoland& run_;
  int64_t restartsBefore_;
  bool stacksDriving_ = false, stacksBetween_ = false;
  int64_t drivingFrames_ = 0, otherFrames_ = 0;
  uint64_t drivingAllocs_ = 0, otherAllocs_ = 0;
};

// Runs back to back until pools and caches are at size: the roadside pools grow to the most pieces
// a road has had out at once and a pooled copy binds its animator when first shown, which takes
// the first minutes of play, not every frame (`BM_HeadlessDrivingMinute` shows that part).
void WarmUp(RunOnPoland& run) {
  for (int i = 0; i < 60 * 180; ++i) run.Frame();
}

}  // namespace

// One iteration is one game second (60 frames of 1/60 s) of driving.
static void BM_HeadlessRunPoland(benchmark::State& state) {
  RunOnPoland run(std::make_unique<NullDevice>());
  if (!run.Driving()) {
    state.SkipWithError("the run on Poland did not start");
    return;
  }
  WarmUp(run);
  AllocationsByPhase allocs(run);
  for (auto _ : state)
    for (int i = 0; i < 60; ++i) allocs.Frame();
  state.counters["game_seconds_per_wall_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  allocs.Report(state, "scene_poland_day, runs back to back");
}
BENCHMARK(BM_HeadlessRunPoland)->Unit(benchmark::kMillisecond)->MinTime(10.0);

// The first minute of a game after its first ten seconds: runs that end are restarted, and what
// the pools and first uses cost in that minute is counted too.
static void BM_HeadlessDrivingMinute(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<RunOnPoland>(std::make_unique<NullDevice>());
    for (int i = 0; i < 600; ++i) run->Frame();
    {
      AllocationsByPhase allocs(*run);
      state.ResumeTiming();
      for (int i = 0; i < 3600; ++i) allocs.Frame();
      state.PauseTiming();
      allocs.Report(state, "scene_poland_day, a minute of driving");
    }
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeadlessDrivingMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

// The location scene of benchmark argument `index` (0..9, track order).
std::string_view SceneArg(int64_t index) { return content::kLocationScenes[static_cast<size_t>(index)]; }

namespace {
// Runs back to back on location `state.range(0)`, one game second per iteration, on the null
// renderer or (no device) in a world with no render system.
void HeadlessRuns(benchmark::State& state, std::unique_ptr<RenderDevice> device) {
  RunOnPoland run(std::move(device), SceneArg(state.range(0)));
  if (!run.Driving()) {
    state.SkipWithError("the run did not start");
    return;
  }
  WarmUp(run);
  AllocationsByPhase allocs(run);
  for (auto _ : state)
    for (int i = 0; i < 60; ++i) allocs.Frame();
  const std::string scene(SceneArg(state.range(0)));
  state.SetLabel(scene);
  state.counters["game_seconds_per_wall_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  allocs.Report(state, scene.c_str());
}
}  // namespace

static void BM_HeadlessRun(benchmark::State& state) { HeadlessRuns(state, std::make_unique<NullDevice>()); }
BENCHMARK(BM_HeadlessRun)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The first minutes of a game on location `state.range(0)`, null renderer: ten seconds in, then
// five game minutes of runs back to back counted whole, so the pools' growth, first binds and
// first sizes of every container fall inside what is measured.
static void BM_HeadlessLongDrive(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<RunOnPoland>(std::make_unique<NullDevice>(), SceneArg(state.range(0)));
    if (!run->Driving()) {
      state.SkipWithError("the run did not start");
      return;
    }
    for (int i = 0; i < 600; ++i) run->Frame();
    {
      AllocationsByPhase allocs(*run);
      state.ResumeTiming();
      for (int i = 0; i < 60 * 300; ++i) allocs.Frame();
      state.PauseTiming();
      const std::string scene(SceneArg(state.range(0)));
      state.SetLabel(scene);
      allocs.Report(state, scene.c_str());
    }
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeadlessLongDrive)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same runs with nothing drawing: what the simulation alone costs.
static void BM_HeadlessSim(benchmark::State& state) { HeadlessRuns(state, nullptr); }
BENCHMARK(BM_HeadlessSim)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->MinTime(3.0);

namespace {
// What lies over the run in a GL frame benchmark.
enum class Panel { None, Revive, Pause, Results };

void RunFrameGl(benchmark::State& state, std::string_view scene, Panel panel, int quality = 1) {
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
    RunOnPoland run(std::move(device), scene, quality);
    if (!run.Driving()) {
      state.SkipWithError("the run did not start");
      return;
    }
    // The panel goes up over a run that goes on under it, so the difference is the panel's cost.
    if (IngameController* ic = IngameController::Instance) {
      if (panel == Panel::Revive) ic->ShowRevive();
      if (panel == Panel::Pause) ic->ShowPauseMenu(true);
      if (panel == Panel::Results) ic->ShowScore(1234, 10, 0, false, "poland_01");
    }
    // Ten seconds first: the driver has built its programs for what the run shows.
    for (int i = 0; i < 600; ++i) run.Frame();
    AllocationsByPhase allocs(run);
    const double cpuBefore = bench::ProcessCpuSeconds();
    int64_t frames = 0;
    for (auto _ : state) {
      allocs.Frame();
      ++frames;
    }
    const double n = static_cast<double>(frames);
    state.SetLabel(std::string(scene));
    state.counters["process_cpu_ms_per_frame"] = (bench::ProcessCpuSeconds() - cpuBefore) * 1000.0 / n;
    allocs.Report(state, std::string(scene).c_str());
    state.counters["draw_calls"] = run.render().stats().drawCalls;
    state.counters["triangles"] = run.render().stats().triangles;
  }
}
}  // namespace

static void BM_RunFrameGl(benchmark::State& state) { RunFrameGl(state, SceneArg(state.range(0)), Panel::None); }
BENCHMARK(BM_RunFrameGl)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Poland's run frame under each panel: 1 the revive offer, 2 pause, 3 results.
static void BM_RunFrameGlPanel(benchmark::State& state) {
  RunFrameGl(state, "scene_poland_day", static_cast<Panel>(state.range(0)));
}
BENCHMARK(BM_RunFrameGlPanel)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Poland's run frame at each graphics level: 0 low (a smaller scene, copied up to the screen),
// 1 normal, 2 high (anti-aliased).
static void BM_RunFrameGlQuality(benchmark::State& state) {
  RunFrameGl(state, "scene_poland_day", Panel::None, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RunFrameGlQuality)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

namespace {
// FNV-1a over raw bytes: a digest of what the frames put out, to compare two builds by.
struct Digest {
  uint64_t value = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) value = (value ^ c[i]) * 1099511628211ull;
  }
  template <class T>
  void Value(const T& v) { Bytes(&v, sizeof v); }
  template <class T>
  void Span(const std::vector<T>& v) {
    Value(v.size());
    if (!v.empty()) Bytes(v.data(), v.size() * sizeof(T));
  }
};
}  // namespace

// What 10,000 headless frames on location `state.range(0)` drew and did, as digests printed to
// stderr: the render system's stats, every draw record (mesh and its contents, material, queue,
// instance range, model, the renderer's object), the interface's triangles, and the car's place.
// A change meant to keep every output as it was must leave all of them equal. One location per
// process (`--benchmark_filter='HeadlessOutputDigest/8/'`): what an earlier location left behind
// (mesh numbers, stored settings) changes a later one's digests.
static void BM_HeadlessOutputDigest(benchmark::State& state) {
  for (auto _ : state) {
    RunOnPoland run(std::make_unique<NullDevice>(), SceneArg(state.range(0)));
    Digest stats, draws, canvas, game;
    for (int frame = 0; frame < 10000; ++frame) {
      run.Frame();
      const RenderStats& s = run.render().stats();
      stats.Value(s.cameras);
      stats.Value(s.drawCalls);
      stats.Value(s.triangles);
      stats.Value(s.visible);
      stats.Value(s.culled);
      const Mesh* lastMesh = nullptr;
      for (const DrawRecord& d : run.render().frameDraws()) {
        const Mesh* mesh = d.command.mesh;
        draws.Value(mesh ? mesh->id() : 0u);
        draws.Value(d.command.material ? d.command.material->id() : 0u);
        draws.Value(d.command.model);
        draws.Value(d.command.fog);
        draws.Value(d.command.firstInstance);
        draws.Value(d.command.instanceCount);
        draws.Value(d.queue);
        draws.Value(d.camera != nullptr);
        if (d.renderer && d.renderer->gameObject()) {
          const std::string& name = d.renderer->gameObject()->name();
          draws.Bytes(name.data(), name.size());
        }
        if (mesh && mesh != lastMesh && mesh->name() == "merged") {
          // A merged cell's parts at the same distance from the camera go in the order of their
          // renderers' addresses, which any change of the heap's layout may turn round: its
          // triangles are summed as a set.
          uint64_t sum = 0;
          const auto& t = mesh->triangles();
          for (size_t k = 0; k + 2 < t.size(); k += 3) {
            Digest tri;
            for (size_t v = k; v < k + 3; ++v) {
              tri.Value(mesh->vertices()[t[v]]);
              tri.Value(mesh->normals()[t[v]]);
              tri.Value(mesh->uvs()[t[v]]);
              tri.Value(mesh->colors()[t[v]]);
            }
            sum += tri.value;
          }
          draws.Value(sum);
          draws.Value(mesh->vertices().size());
        } else if (mesh && mesh != lastMesh) {
          draws.Span(mesh->vertices());
          draws.Span(mesh->normals());
          draws.Span(mesh->uvs());
          draws.Span(mesh->colors());
          draws.Span(mesh->triangles());
        }
        lastMesh = mesh;
      }
      const Canvas2D& c = run.render().canvas();
      canvas.Span(c.vertices());
      canvas.Span(c.indices());
      for (const Canvas2D::Batch& b : c.batches()) {
        canvas.Value(b.mode);
        canvas.Value(b.clip);
        if (b.clip) canvas.Value(b.clipRect);
        canvas.Value(b.firstIndex);
        canvas.Value(b.indexCount);
        canvas.Value(b.texture != nullptr);
      }
      if (const CarMovement* car = CarMovement::Instance) game.Value(car->transform().position());
      game.Value(run.restarts());
    }
    std::fprintf(stderr, "%s stats %016llx draws %016llx canvas %016llx game %016llx\n",
                 std::string(SceneArg(state.range(0))).c_str(), static_cast<unsigned long long>(stats.value),
                 static_cast<unsigned long long>(draws.value), static_cast<unsigned long long>(canvas.value),
                 static_cast<unsigned long long>(game.value));
  }
}
BENCHMARK(BM_HeadlessOutputDigest)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(1);
