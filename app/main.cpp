// The kalvero program: reads the command line, sets up the store and the back ends, boots the game
// and runs frames until the window closes or the --frames / --seconds bound is reached.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "boot/MainLoader.h"
#include "content/registry.h"
#include "engine/core/quit_request.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/command_line.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/capture.h"
#include "engine/render/gl_device.h"
#include "engine/render/null_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_lock.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/input_bridge.h"
#include "engine/ui/ui_system.h"
#include "online/LeaderboardNet.h"
#include "services/Services.h"

namespace {

// --screenshot waits until the scene it shows has been active for this many frames, so that
// objects finished on a later frame (address loads, first Starts) are in the picture, and until
// the input script has played. The boot's splash alone takes six seconds.
constexpr int kSettleFrames = 5;
constexpr long kSettleGiveUpFrames = 1800;
// A script that never ends (one that pauses the game stops its game-time events) must not keep a
// capture waiting for good: it gives up this many frames after the script should have played
// out at 60 frames a second.
constexpr long kCaptureGiveUpMargin = 300;

// Tracks how long the active scene has been the one to capture.
class SettleWatch {
 public:
  explicit SettleWatch(std::string scene) : scene_(std::move(scene)) {}
  void Frame() {
    engine::Scene s = engine::SceneManager::GetActiveScene();
    bool wanted = scene_.empty() || s.name == scene_;
    if (s.handle != handle_ || !wanted) {
      handle_ = s.handle;
      stable_ = 0;
    }
    if (wanted) ++stable_;
    ++frames_;
  }
  bool settled() const { return stable_ >= kSettleFrames || frames_ >= kSettleGiveUpFrames; }
  bool gaveUp() const { return stable_ < kSettleFrames; }

 private:
  std::string scene_;
  int handle_ = -1;
  int stable_ = 0;
  long frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace engine;
  std::vector<std::string> args(argv + 1, argv + argc);
  AppOptions options;
  std::string error;
  // The local services' flags are taken out first; the rest is the program's own.
  services::ServiceOptions serviceOptions;
  if (!services::TakeServiceFlags(args, serviceOptions, error) || !ParseCommandLine(args, options, error)) {
    std::fprintf(stderr, "kalvero: %s\n%s%s", error.c_str(), Usage().c_str(), services::ServiceUsage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs((Usage() + services::ServiceUsage()).c_str(), stdout);
    return 0;
  }
  if (options.headless && !options.screenshot.empty()) {
    std::fprintf(stderr, "kalvero: --screenshot needs a display; run without --headless (under xvfb-run where there is none)\n");
    return 2;
  }

  content::RegisterGameContent();
  if (!options.scene.empty() && !SceneManager::Exists(options.scene)) {
    std::fprintf(stderr, "kalvero: no scene named '%s'\n", options.scene.c_str());
    return 2;
  }

  std::string dataDir = ResolveDataDir(options);
  // One game per data folder, decided before the log or the save is touched: a second copy would
  // overwrite the first one's runs with its own stale memory of the save.
  DataDirLock::Result lockResult;
  std::string lockDetail;
  auto dataLock = DataDirLock::Acquire(dataDir, lockResult, lockDetail);
  if (lockResult == DataDirLock::Result::HeldElsewhere) {
    std::string holder = lockDetail.empty() ? std::string() : " (process " + lockDetail + ")";
    std::fprintf(stderr,
                 "kalvero: another copy of the game%s is already running on the data folder '%s'; close it first, "
                 "or start this one with another --data-dir\n",
                 holder.c_str(), dataDir.c_str());
    return 3;
  }
  Application::SetPersistentDataPath(dataDir);
  Log::SetFile((std::filesystem::path(dataDir) / "kalvero.log").string());
  if (lockResult == DataDirLock::Result::Unsupported)
    Log::Warning("the data folder cannot be locked (", lockDetail, "); another copy of the game would not be noticed");
  Prefs::Set(std::make_unique<SqliteStore>((std::filesystem::path(dataDir) / "save.db").string()));
  // Declared before the world, so the save closes after the world's last writes and before the
  // log and the folder lock go.
  struct SaveCloser {
    ~SaveCloser() { Prefs::Set(nullptr); }
  } closeSaveLast;
  Random::Seed(options.seedGiven ? options.seed : 1);
  services::InstallLocalServices(serviceOptions, dataDir);

  // Headless runs go faster than real time: they never open the sound device.
  if (options.headless) AudioSystem::SetDevicePolicy(AudioSystem::DevicePolicy::Silent);
  // The window outlives the world, so the renderer frees its GL objects while the context stands.
  std::unique_ptr<Window> window;
  ui::InputSystemUiSource uiInput;
  World world;
  if (options.headless) {
    Screen::ReportSize(options.width, options.height);
    world.AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullDevice>()));
  } else {
    WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    window = Window::Open(wo, error);
    if (!window) {
      std::fprintf(stderr, "kalvero: %s (use --headless to run without a display)\n", error.c_str());
      return 1;
    }
    Window* w = window.get();
    auto device = MakeGlDevice([w] { w->SwapBuffers(); }, &error);
    if (!device) {
      std::fprintf(stderr, "kalvero: %s\n", error.c_str());
      return 1;
    }
    world.AddSystem(std::make_unique<RenderSystem>(std::move(device)));
  }
  if (!InputSystem::StartForRun(options.inputScript, !options.headless, error)) {
    std::fprintf(stderr, "kalvero: %s\n", error.c_str());
    return 2;
  }
  // The interface after the input system, so it reads this frame's touches and keys.
  InputSystem::Get();
  world.AddSystem(std::make_unique<ui::UiSystem>())->SetInput(&uiInput);
  leaderboard_net::Start(world, dataDir, options.seedGiven);
  // Every start boots through the managers; --scene only changes what the boot opens after them.
  if (options.scene != content::kBootScene) MainLoader::SetSceneAfterBoot(options.scene);
  SceneManager::LoadScene(content::kBootScene);

  const long scriptGiveUp = InputSystem::Get().scriptDueByFrame() + kCaptureGiveUpMargin;
  // Headless: a virtual clock of 1/60 s per frame, as fast as the machine allows.
  // Windowed: real time; vsync paces the frames, or a sleep to the target frame rate without it.
  const float virtualDelta = 1.0f / 60.0f;
  using SteadyClock = std::chrono::steady_clock;
  auto frameStart = SteadyClock::now();
  SettleWatch settle(options.scene);
  bool captureRequested = false;
  long frame = 0;
  while (true) {
    if (options.frames >= 0 && frame >= options.frames) break;
    if (options.seconds >= 0 && world.clock().time >= options.seconds) break;
    if (options.frames < 0 && options.seconds < 0 && options.headless && frame >= 60L * 60 * 60) break;
    float delta = virtualDelta;
    if (window) {
      SdlEvents::Pump();
      if (window->quitRequested()) break;
      auto now = SteadyClock::now();
      if (frame > 0) delta = std::chrono::duration<float>(now - frameStart).count();
      frameStart = now;
    }
    const bool scriptDone = !InputSystem::Get().scriptPlaying();
    if (!options.screenshot.empty() && !captureRequested && !scriptDone && frame >= scriptGiveUp) {
      std::fprintf(stderr,
                   "kalvero: gave up on the screenshot after %ld frames: the input script had not played to its "
                   "end (game-time events stand still while the game is paused; use frame numbers there); no "
                   "screenshot written\n",
                   frame);
      return 1;
    }
    if (!options.screenshot.empty() && !captureRequested && settle.settled() && scriptDone) {
      if (settle.gaveUp()) Log::Warning("the scene did not settle; capturing anyway");
      std::error_code ec;
      std::filesystem::remove(options.screenshot, ec);
      ScreenCapture::CaptureScreenshot(options.screenshot);
      captureRequested = true;
    }
    world.Frame(delta);
    ++frame;
    if (QuitRequest::requested()) break;
    if (!options.screenshot.empty()) settle.Frame();
    if (captureRequested) {
      std::error_code ec;
      bool written = std::filesystem::file_size(options.screenshot, ec) > 0 && !ec;
      if (!written) std::fprintf(stderr, "kalvero: the screenshot '%s' could not be written\n", options.screenshot.c_str());
      Log::Info("screenshot after ", frame, " frames");
      return written ? 0 : 1;
    }
    const int target = world.clock().targetFrameRate;
    if (window && Screen::vSyncCount() == 0 && target > 0) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / target));
  }
  leaderboard_net::Stop();
  Log::Info("stopped after ", frame, " frames, ", world.clock().time, " game seconds");
  if (!options.screenshot.empty()) {
    std::fprintf(stderr, "kalvero: stopped before the scene settled; no screenshot written\n");
    return 1;
  }
  return 0;
}
