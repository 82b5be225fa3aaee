#pragma once
// The whole game in a test, set up as the program sets it up headless: the registered content, a
// save file in a fresh data folder, the null renderer, the input system with its scripts, and the
// interface reading the input system's pointers. Frames step on a virtual clock of 1/60 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/registry.h"
#include "engine/core/application.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/net/http_client.h"
#include "engine/render/null_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/input_bridge.h"
#include "engine/ui/text.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_system.h"
#include "menu/MenuAnimController.h"
#include "menu/SwitchOnOff.h"

namespace game_testing {

// Whether the world has a render system (on the null device), as the program has, or none at all:
// the simulation alone, as a headless tool would run it.
enum class Drawing { NullRenderer, NoRenderer };

class GameHarness {
 public:
  explicit GameHarness(const std::string& folderName, Drawing drawing = Drawing::NullRenderer)
      : drawing_(drawing) {
    engine::AudioSystem::SetDevicePolicy(engine::AudioSystem::DevicePolicy::Silent);
    dataDir_ = std::filesystem::temp_directory_path() /
               ("kalvero_" + folderName + "_" + std::to_string(::getpid()));  // ctest runs tests side by side
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::Prefs::Set(std::make_unique<engine::SqliteStore>((dataDir_ / "save.db").string()));
    engine::Random::ClearScript();
    engine::Random::Seed(1);
    engine::SceneManager::Reset();
    engine::SceneManager::ClearRegistry();
    engine::AssetRegistry::DropInstances();
    content::RegisterGameContent();
    MainLoader::SetSceneAfterBoot({});
    SwitchOnOff::isControllerOn = false;  // a start of the program is in touch mode
    MenuAnimController::firstShot = true;  // and its first menu opens on the main panel
    MenuAnimController::resetProgressBack = false;
    engine::Screen::ReportSize(1280, 720);
    MakeWorld();
  }
  // Quits the program and starts it again on the same save file: the world and its managers go,
  // the store is closed and read back from its file, and the boot scene opens as at a start.
  void Restart() {
    world_.reset();
    engine::SceneManager::Reset();
    engine::AssetRegistry::DropInstances();
    engine::Prefs::Set(std::make_unique<engine::MemoryStore>());  // closes the file
    engine::Prefs::Set(std::make_unique<engine::SqliteStore>((dataDir_ / "save.db").string()));
    MenuAnimController::firstShot = true;
    MenuAnimController::resetProgressBack = false;
    MakeWorld();
    Boot();
  }
  ~GameHarness() {
    world_.reset();
    engine::SceneManager::Reset();
    engine::AssetRegistry::DropInstances();
    engine::Screen::Reset();
    engine::Time::SetTimeScale(1);
    engine::Prefs::Set(std::make_unique<engine::MemoryStore>());
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  GameHarness(const GameHarness&) = delete;

  engine::World& world() { return *world_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }

  void Frame() { world_->Frame(1.0f / 60.0f); }
  // Steps frames until `done` holds or `maxSeconds` of frames have passed; true when it held.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const long frames = static_cast<long>(maxSeconds * 60);
    for (long i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  bool WaitForScene(const std::string& name, double maxSeconds) {
    return StepUntil([&] { return ActiveScene() == name; }, maxSeconds);
  }

  void Boot() { engine::SceneManager::LoadScene(content::kBootScene); }
  // The program started on `scene`, as `--scene` starts it: the scene set to open after the boot,
  // the boot, and frames until the scene is the active one. It stays set after the boot, as in the
  // program, so a Restart() boots into it again.
  // Fails, naming the scene and the one that is active, when it did not open within `maxSeconds`.
  ::testing::AssertionResult BootInto(std::string_view scene, double maxSeconds = 10) {
    MainLoader::SetSceneAfterBoot(scene);
    Boot();
    if (WaitForScene(std::string(scene), maxSeconds)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the scene \"" << scene << "\" did not open within " << maxSeconds
                                         << " s of the boot; the active scene is \"" << ActiveScene() << "\"";
  }
  void Seconds(double seconds) {
    for (long i = 0, n = static_cast<long>(seconds * 60); i < n; ++i) Frame();
  }
  // The menu's moves from its main panel to the car picker, and on to the track picker, as the
  // panels' buttons make them.
  void OpenCarPicker() {
    ASSERT_NE(MenuAnimController::Instance, nullptr);
    MenuAnimController::Instance->GoToCarPicker();
    Seconds(1);
  }
  // From a fresh boot to the car picker: the menu shown, one frame for its start, then the move.
  // Call it inside ASSERT_NO_FATAL_FAILURE so that a menu that never came stops the test.
  void BootToCarPicker() {
    ASSERT_TRUE(BootInto("main_menu"));
    Frame();
    OpenCarPicker();
  }
  void OpenTrackPicker() {
    OpenCarPicker();
    MenuAnimController::Instance->GoToTrackPicker();
    Seconds(1);
  }

  // Plays a script file of tests/content/game/; false with the reason on a bad file.
  ::testing::AssertionResult PlayScript(const std::string& fileName) {
    std::string error;
    const auto path = std::filesystem::path(__FILE__).parent_path() / fileName;
    auto script = engine::InputScript::Load(path.string(), error);
    if (!script) return ::testing::AssertionFailure() << error;
    engine::InputSystem::Get().Play(std::move(*script));
    return ::testing::AssertionSuccess();
  }

  // A run scene opened straight after the boot, its run started (the car loaded, the start delay
  // over); null when the scene or the run did not come within ten seconds each.
  CarMovement* OpenRun(const char* scene) {
    const bool opened = static_cast<bool>(BootInto(scene));
    MainLoader::SetSceneAfterBoot({});
    if (!opened) return nullptr;
    CarMovement* car = CarMovement::Instance;
    if (!car || !StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10)) return nullptr;
    return car;
  }

  // A save whose player has done the first run's steering and brake panels, for tests of other
  // things that start a run on a fresh save.
  static void SeenFirstRunHints() {
    engine::Prefs::SetInt("steeringTut", 1);
    engine::Prefs::SetInt("brakesTut", 1);
  }

  // Passes the first run's start panels as a player does: one finger on each half of the screen
  // for the steering panel, then both halves at once for the brake panel. False when a panel did
  // not come or did not close within `maxSeconds` of frames.
  bool PassFirstRunHints(double maxSeconds) {
    auto shown = [](const char* name) { return engine::GameObject::Find(name) != nullptr; };
    auto& input = engine::InputSystem::Get();
    const float y = 300, left = 320, right = 960;
    if (!StepUntil([&] { return shown("SteeringTutorial"); }, maxSeconds)) return false;
    input.Feed(engine::InputEvent::TouchBegin(7, {left, y}));
    Frame();
    input.Feed(engine::InputEvent::TouchEnd(7));
    input.Feed(engine::InputEvent::TouchBegin(8, {right, y}));
    Frame();
    input.Feed(engine::InputEvent::TouchEnd(8));
    Frame();
    if (shown("SteeringTutorial")) return false;
    if (!StepUntil([&] { return shown("BrakesTutorial"); }, maxSeconds)) return false;
    input.Feed(engine::InputEvent::TouchBegin(7, {left, y}));
    input.Feed(engine::InputEvent::TouchBegin(8, {right, y}));
    Frame();
    input.Feed(engine::InputEvent::TouchEnd(7));
    input.Feed(engine::InputEvent::TouchEnd(8));
    Frame();
    return !shown("BrakesTutorial");
  }

  // Every key of the store with its value.
  static std::map<std::string, engine::StoredValue, std::less<>> StoreSnapshot() {
    return engine::Prefs::Store().values();
  }

 private:
  void MakeWorld() {
    world_ = std::make_unique<engine::World>();
    if (drawing_ == Drawing::NullRenderer)
      world_->AddSystem(std::make_unique<engine::RenderSystem>(std::make_unique<engine::NullDevice>()));
    // The leaderboard's answers (offline: its failures) come through the HTTP poll, as in the program.
    world_->AddSystem(std::make_unique<engine::net::HttpSystem>());
    engine::InputSystem::Get();  // before the interface, so it reads this frame's pointers
    world_->AddSystem(std::make_unique<engine::ui::UiSystem>())->SetInput(&uiInput_);
  }

  Drawing drawing_;
  std::filesystem::path dataDir_;
  engine::ui::InputSystemUiSource uiInput_;
  std::unique_ptr<engine::World> world_;
};

// The text of the first active object of that name ("<none>" when there is none or it has no text).
inline std::string TextOf(const char* name) {
  engine::GameObject* o = engine::GameObject::Find(name);
  auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
  return t ? t->text() : "<none>";
}
// Whether an active object of that name stands in a loaded scene.
inline bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }

}  // namespace game_testing
