/*
 * Turns fetched settings into one override per seasonal track and picks the scene such a track
 * loads. Awake subscribes and then starts the fetch; the callback passes the origin of the values
 * to ApplyRemoteSettings, which fills the three optionals that SeasonalSceneName and InEvent work
 * from. Scene names are checked both when an override is built and when a scene is chosen, so an
 * unusable one ends in the track's day scene.
 */
#include "online/RemoteConfigManager.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "services/Services.h"

namespace RemoteConfigs {
namespace {
services::RemoteConfigService& Config() { return services::Services::RemoteConfig(); }

// The scenes a track may be sent to: the ten locations and the seasonal variants.
constexpr std::array<std::string_view, 13> kSceneNames = {
    "scene_desert_day",  "scene_snow_day",   "scene_forest_day",   "scene_japan_day",       "scene_vietnam_day",
    "scene_france_day",  "scene_mars_day",   "scene_poland_day",   "scene_mexico_day",      "scene_ukraine_day",
    "scene_japan_hanami", "scene_desert_halloween", "scene_snow_christmas"};

struct Seasonal {
  std::string_view track;
  const char* defaultScene;
};
constexpr std::array<Seasonal, 3> kSeasonal = {{{"dodidire", "scene_japan_day"},
                                                {"dry_crumbs", "scene_desert_day"},
                                                {"snowplough", "scene_snow_day"}}};

const char* DefaultSceneOf(std::string_view track) {
  for (const Seasonal& s : kSeasonal)
    if (s.track == track) return s.defaultScene;
  return "";
}

// From the configuration; a scene name outside the fixed list is dropped.
Overrides::TrackOverrides FromConfig(const std::string& track) {
  Overrides::TrackOverrides o(track);
  if (!o.sceneName.empty() && !RemoteConfigManager::KnownSceneName(o.sceneName)) {
    engine::Log::Warning("remote configuration: '", o.sceneName, "' is not a scene of the game; ", track,
                         " keeps its own");
    // Only the scene name is dropped. The diorama type stays, so an event can still show for a
    // track whose scene was refused.
    o.sceneName.clear();
  }
  return o;
}
}  // namespace

RemoteConfigManager* RemoteConfigManager::Instance = nullptr;

void RemoteConfigManager::Awake() {
  const bool second = Instance && Instance != this;
  if (second) {
    // The first manager hears this fetch too; a second one must not listen, as it is going.
    engine::GameObject::Destroy(this);
  } else {
    Instance = this;
    engine::Ref<RemoteConfigManager> self = this;
    // Subscribing comes before FetchConfigs below, so even a result delivered at once is heard.
    // The callback holds a Ref and checks it, because the fetch may end after this manager is
    // gone.
    subscription_ = Config().Subscribe([self](services::ConfigOrigin origin) {
      if (RemoteConfigManager* m = self.Get()) m->ApplyRemoteSettings(origin);
    });
  }
  Config().SetEnvironmentId(kEnvironmentId);
  Config().FetchConfigs();
  if (!second) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void RemoteConfigManager::OnDestroy() {
  // Zero means no subscription, which is the state of a second manager; the Instance check below
  // likewise leaves the first manager in place when the second one goes.
  if (subscription_) Config().Unsubscribe(subscription_);
  subscription_ = 0;
  if (Instance == this) Instance = nullptr;
}

std::string RemoteConfigManager::GetCurrentKeyIDOverride(const std::string& keyID) const {
  return GetString(keyID, keyID);
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& def) const {
  return Config().GetString(key, def);
}

void RemoteConfigManager::ApplyRemoteSettings(services::ConfigOrigin origin) {
  switch (origin) {
    case services::ConfigOrigin::Remote:
      engine::Log::Info("New settings loaded this session; update values accordingly.");
      break;
    case services::ConfigOrigin::Cached:
      engine::Log::Info("No settings loaded this session; using cached values from a previous session.");
      break;
    case services::ConfigOrigin::Default:
      engine::Log::Info("No settings loaded this session; using default values.");
      // Default values do not go through FromConfig: each track gets its own day scene and the
      // type "default", replacing what an earlier fetch left. The return keeps the assignments
      // below from overwriting them.
      DodidireOverrides.emplace("scene_japan_day", "default");
      DryCrumbsOverrides.emplace("scene_desert_day", "default");
      SnowploughOverrides.emplace("scene_snow_day", "default");
      return;
  }
  // Remote and cached values both arrive here and are treated alike.
  DodidireOverrides = FromConfig("dodidire");
  DryCrumbsOverrides = FromConfig("dry_crumbs");
  SnowploughOverrides = FromConfig("snowplough");
}

bool RemoteConfigManager::KnownSceneName(std::string_view scene) {
  return std::find(kSceneNames.begin(), kSceneNames.end(), scene) != kSceneNames.end();
}

bool InEvent(const std::optional<Overrides::TrackOverrides>& overrides, std::string_view eventWord) {
  // The test for an empty type means that an empty event word matches nothing, even against an
  // empty type.
  return overrides && !overrides->dioramaType.empty() && overrides->dioramaType == eventWord;
}

std::string SeasonalSceneName(std::string_view trackName) {
  const std::string fallback = DefaultSceneOf(trackName);
  RemoteConfigManager* m = RemoteConfigManager::Instance;
  if (!m) return fallback;
  const std::optional<Overrides::TrackOverrides>* o = nullptr;
  // For any other track name the pointer stays null, and the configuration is asked directly, as
  // it is for an override that is still unset.
  if (trackName == "dodidire") o = &m->DodidireOverrides;
  else if (trackName == "dry_crumbs") o = &m->DryCrumbsOverrides;
  else if (trackName == "snowplough") o = &m->SnowploughOverrides;
  // Before the first fetch result the configuration as it stands is asked directly.
  const std::string scene = o && *o ? (*o)->sceneName : FromConfig(std::string(trackName)).sceneName;
  // The overrides are public fields, so the name is checked against the list again here. A listed
  // scene must also exist in the running game, or the fallback is used.
  if (!scene.empty() && RemoteConfigManager::KnownSceneName(scene) && engine::SceneManager::Exists(scene)) return scene;
  return fallback;
}

}  // namespace RemoteConfigs
