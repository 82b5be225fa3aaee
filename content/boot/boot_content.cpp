// The boot scene (the loader, the menu audio and the splash), the ten manager templates, and the catalogue's
// data: the handling setups of every car and the paint slots each car offers.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "boot/MainLoader.h"
#include "catalogue/AudioGlobal.h"
#include "catalogue/AvatarsLoader.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarSetup.h"
#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "content/audio/audio_content.h"
#include "content/boot/boot_splash.h"
#include "content/boot/device_fitting.h"
#include "content/carmodels/car_paint.h"
#include "content/boot/controller_manager.h"
#include "content/menu/main_menu.h"
#include "content/online/leaderboards_manager.h"
#include "content/registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "online/Ads.h"
#include "online/DatabaseManager.h"
#include "online/GPG.h"
#include "content/levels/level_panels.h"
#include "run/LevelingManager.h"

namespace content {
namespace {

// Set by a macro at build time; both JSON readers below build their paths from it.
const std::string kContentDir = KALVERO_CONTENT_DIR;

// Every setup of the data file by name, read once.
const std::map<std::string, std::shared_ptr<CarSetup>, std::less<>>& CarSetupLibrary() {
  // A function-local static: the file is read on the first call, which comes from a setup's
  // factory, and the map is kept until the program ends. Later edits to the file are not picked up
  // while it runs.
  static const auto library = [] {
    std::map<std::string, std::shared_ptr<CarSetup>, std::less<>> byName;
    for (CarSetup& setup : ReadCarSetups(kContentDir + "/cars/car_setups.json")) {
      // The name is copied out before the move. In the assignment below the right side is
      // evaluated first, so a key read from setup there would come from a moved-from object. If
      // two setups share a name, the later one wins.
      std::string name = setup.objectName;
      byName[name] = std::make_shared<CarSetup>(std::move(setup));
    }
    return byName;
  }();
  return library;
}

// The paint slots of every car: colour numbers per slot, slot 0 unlocked.
std::vector<CarColor> ReadCarColors() {
  std::string path = kContentDir + "/cars/car_colors.json";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The false turns exceptions off, so malformed text gives a discarded value instead of a throw.
  // A missing file reads as empty text and ends up the same way, in the error branch below.
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  std::vector<CarColor> colors(CarNames::kCarCount);
  auto cars = doc.is_object() ? doc.find("cars") : doc.end();
  if (!doc.is_object() || cars == doc.end() || !cars->is_array()) {
    engine::Log::Error(path, ": no \"cars\" list; every car offers colour 0 only");
  }
  for (size_t i = 0; i < colors.size(); ++i) {
    const nlohmann::json* slots = nullptr;
    // The loop runs over the cars the game knows, not over the file. Surplus entries are ignored,
    // and a list that is too short leaves slots null, so the remaining cars quietly get the colour
    // 0 fallback.
    if (doc.is_object() && cars != doc.end() && cars->is_array() && i < cars->size()) slots = &(*cars)[i];
    if (slots && slots->is_array()) {
      for (size_t k = 0; k < slots->size(); ++k) {
        // A rejected entry leaves no hole, so later colours move down a slot: [4, "x", 7] gives
        // slots 4 and 7, with 7 in slot 1. A number written as 2.0 is rejected as well.
        if ((*slots)[k].is_number_integer()) colors[i].colorIndexes.push_back((*slots)[k].get<int>());
        else engine::Log::Warning(path, ": cars[", i, "][", k, "] is not a colour number; left out");
      }
    } else if (slots) {
      engine::Log::Warning(path, ": cars[", i, "] is not a list");
    }
    // Has to come before the two lines below: with no colours, unlocked would be empty and
    // unlocked[0] out of range.
    if (colors[i].colorIndexes.empty()) colors[i].colorIndexes.push_back(0);
    colors[i].unlocked.assign(colors[i].colorIndexes.size(), false);
    colors[i].unlocked[0] = true;
  }
  return colors;
}

// For managers that need nothing beyond the bare component. Those that must be filled in or given
// windows register their own builder below.
template <class T>
void RegisterManager(const std::string& address) {
  engine::AssetRegistry::RegisterTemplate(address, [](engine::GameObject& root) { root.AddComponent<T>(); });
}

void RegisterManagerTemplates() {
  RegisterManager<CarsManager>("Main/CarsManager");
  RegisterManager<ScoresManager>("Main/ScoresManager");
  RegisterManager<TrackManager>("Main/TrackManager");
  RegisterManager<Ads>("Main/AdsManager");
  engine::AssetRegistry::RegisterTemplate("Main/ColorManager", [](engine::GameObject& root) {
    auto* colors = root.AddComponent<CarColorManager>();
    // The file is read when this builder runs, not at registration. The numbers are in place
    // before FillPaintLists receives the component; keep that order.
    colors->carColorNumbers = ReadCarColors();
    cars::FillPaintLists(*colors);
  });
  engine::AssetRegistry::RegisterTemplate("Main/LevelingManager", [](engine::GameObject& root) {
    levels::BuildLevelingWindows(root, *root.AddComponent<LevelingManager>());
  });
  engine::AssetRegistry::RegisterTemplate("Main/ControllerManager", BuildControllerManager);
  RegisterManager<PlayerManager>("Main/PlayerManager");
  engine::AssetRegistry::RegisterTemplate(online::kLeaderboardsManagerPath, online::BuildLeaderboardsManager);
  RegisterManager<GPG>("Main/GPG");
}

void RegisterCarSetups() {
  for (std::string_view asset : CarNames::carObjNames) {
    for (std::string name : {std::string(asset), std::string(asset) + "Cool"}) {
      // The lambda outlives the loop, so it holds its own copy of name. It returns the library's
      // own pointer, not a copy of the setup, so a change made through it is seen by every holder.
      // A name that is not in the file gives null.
      engine::AssetRegistry::RegisterAsset<CarSetup>("CarSetup/" + name, [name]() -> std::shared_ptr<CarSetup> {
        auto& library = CarSetupLibrary();
        auto it = library.find(name);
        return it == library.end() ? nullptr : it->second;
      });
    }
  }
}

// The avatar pictures: a round head on a gradient, each avatar in its own colours.
std::shared_ptr<engine::Texture2D> MakeAvatar(int index, const std::string& name) {
  auto hue = [](float h) {
    // Wraps any hue into 0 to 1, which lets the head ask for h + 0.5, the opposite colour: 0.75 +
    // 0.5 becomes 0.25.
    h -= std::floor(h);
    // Three clamped ramps give a fully saturated colour. For h = 0 they come to 2, 0 and -2 before
    // clamping, which is pure red.
    float r = std::clamp(std::abs(h * 6 - 3) - 1, 0.0f, 1.0f);
    float g = std::clamp(2 - std::abs(h * 6 - 2), 0.0f, 1.0f);
    float b = std::clamp(2 - std::abs(h * 6 - 4), 0.0f, 1.0f);
    return engine::Color{r, g, b, 1};
  };
  constexpr int kSize = 64;
  float h = static_cast<float>(index) / PlayerManager::kAvatarCount;
  // The tint's alpha of 0.55 and the added 0.45 make 1, so the picture stays opaque. The head's
  // 0.5 and 0.5, and the gradient's 0.6 and 0.4, are balanced the same way; change each pair
  // together.
  engine::Color back = hue(h) * 0.55f + engine::Color(0.2f, 0.2f, 0.2f, 0.45f);
  engine::Color head = hue(h + 0.5f) * 0.5f + engine::Color(0.5f, 0.5f, 0.5f, 0.5f);
  auto picture = std::make_shared<engine::Texture2D>(kSize, kSize);
  // Compares squared distances, so no root is needed. The head circle covers rows 28 to 52. The
  // shoulders are centred on the bottom edge, so only their upper half shows, up to row 23, with a
  // strip of background between as the neck.
  auto inside = [](int x, int y, float cx, float cy, float r) {
    float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
    return dx * dx + dy * dy < r * r;
  };
  // Rows run from the bottom: shoulders low, the head above them.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      picture->SetPixel(x, y,
                        inside(x, y, 32, 40, 13) || inside(x, y, 32, 0, 24)
                            ? head
                            : engine::Lerp(back, back * 0.6f + engine::Color(0, 0, 0, 0.4f), y / float(kSize)));
  picture->Apply();
  picture->SetName(name);
  return picture;
}

void RegisterAvatarPictures() {
  for (int i = 0; i < PlayerManager::kAvatarCount; ++i) {
    std::string name = AvatarsNames::GetName(i);
    // The picture is drawn by the factory, not here, so i and name are captured by value to
    // outlast the loop.
    engine::AssetRegistry::RegisterAsset<engine::Texture2D>(std::string(AvatarsLoader::AVATARS_PATH) + "/" + name,
                                                            [i, name] { return MakeAvatar(i, name); });
  }
}

void BuildBootScene() {
  auto* audio = engine::GameObject::Create("AudioGlobal");
  audio->SetActive(false);  // woken once its music is set up
  auto* music = audio->AddComponent<engine::AudioSource>();
  auto clip = engine::Content::Load<engine::AudioClip>(content::audio::kMenuMusic);
  // A missing clip is only reported and the scene is still built. The test has to come before the
  // move below, which leaves clip empty.
  if (!clip) engine::Log::Warning("no menu music at '", content::audio::kMenuMusic, "'");
  music->SetClip(std::move(clip));
  music->SetLoop(true);
  music->SetPlayOnAwake(true);
  // Added while the object is still inactive, so the source and this component wake together,
  // fully set up, on the next line.
  audio->AddComponent<AudioGlobal>();
  audio->SetActive(true);

  auto* loaderObject = engine::GameObject::Create("MainLoader");
  auto* loader = loaderObject->AddComponent<MainLoader>();
  loader->MenuAudioManager = audio;

  BuildBootSplash();
  // The player's graphics level holds from the splash on, whichever scene the boot opens next.
  AddGraphicsSettings();
}

}  // namespace

void RegisterBootContent() {
  engine::SceneManager::Register(kBootScene, BuildBootScene);
  // The menu comes right after the boot scene: the location scenes' build indices follow it.
  engine::SceneManager::Register("main_menu", BuildMainMenu);
  // These three calls hand the registry functions rather than finished objects, so a fault in the
  // car JSON files shows up when a manager or setup is built, not here.
  RegisterManagerTemplates();
  RegisterCarSetups();
  RegisterAvatarPictures();
}

}  // namespace content
