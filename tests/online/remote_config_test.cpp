/*
 * Checks how fetched settings become the tracks' seasonal overrides, and what applies when the
 * fetch brings nothing. StartGame plays one launch: it installs a file-backed service, adds a
 * manager and steps until the answer is in, after which the tests read the manager's fields or the
 * free functions built on them. Settings come from the remote file, else from the cache of an
 * earlier launch, else from defaults. The service and the manager's Instance are shared by the
 * whole process, so each launch must clear the previous manager first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "online/RemoteConfigManager.h"
#include "services/RemoteConfigService.h"
#include "services/Services.h"
#include "services/recording_services.h"
#include "support/headless.h"

namespace {
using RemoteConfigs::RemoteConfigManager;
using services::ConfigOrigin;

class RemoteConfigTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs from sharing a cache.json. A leftover directory
    // is wiped, since an old cache would answer where defaults are expected.
    dir = std::filesystem::temp_directory_path() / ("kalvero-remote-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // One start of the game: the manager made on the menu, the fetch's answer a frame later.
  RemoteConfigManager* StartGame(const std::filesystem::path& remote) {
    // Destroyed at once, because a manager that finds Instance taken removes itself. Pointers from
    // an earlier StartGame are dead after this.
    if (RemoteConfigManager::Instance) world().DestroyImmediate(RemoteConfigManager::Instance->gameObject());
    // Set before the manager exists, as the manager fetches through it. The service is new on each
    // launch, so only cache.json carries over.
    services::Services::SetRemoteConfig(std::make_unique<services::FileRemoteConfig>(remote, dir / "cache.json"));
    auto* m = engine::GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
    EXPECT_FALSE(m->DodidireOverrides) << "unset until the answer";
    Step(2);
    return m;
  }
  void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

  std::filesystem::path dir;
  services_testing::ResetServicesOnExit resetServices;
};

TEST_F(RemoteConfigTest, TheOriginIsToldTrulyOverThreeStartsFileCacheAndDefaults) {
  const std::filesystem::path remote = dir / "remote.json";
  Write(remote, R"({"dodidire_diorama_type": "hanami", "dodidire_scene_name": "scene_mars_day",
                   "snowplough_diorama_type": "christmas", "desert_01": "desert_02"})");
  RemoteConfigManager* m = StartGame(remote);
  EXPECT_EQ(engine::Log::LastLine(), "New settings loaded this session; update values accordingly.");
  EXPECT_EQ(m->DodidireOverrides->dioramaType, "hanami");
  EXPECT_EQ(m->DodidireOverrides->sceneName, "scene_mars_day");
  // The answer has no key for this track, which leaves the text empty. Defaults fill in only when
  // there are no settings at all, as the third start shows.
  EXPECT_EQ(m->DryCrumbsOverrides->dioramaType, "");
  EXPECT_EQ(m->GetCurrentKeyIDOverride("desert_01"), "desert_02");
  // A key without an override comes back as itself, so callers can use the result unchecked.
  EXPECT_EQ(m->GetCurrentKeyIDOverride("snow_01"), "snow_01");
  EXPECT_TRUE(std::filesystem::exists(dir / "cache.json"));

  std::filesystem::remove(remote);  // no "network" this time
  m = StartGame(remote);
  EXPECT_EQ(engine::Log::LastLine(), "No settings loaded this session; using cached values from a previous session.");
  EXPECT_EQ(m->SnowploughOverrides->dioramaType, "christmas");

  std::filesystem::remove(dir / "cache.json");
  m = StartGame(remote);
  EXPECT_EQ(engine::Log::LastLine(), "No settings loaded this session; using default values.");
  EXPECT_EQ(m->DodidireOverrides->sceneName, "scene_japan_day");
  EXPECT_EQ(m->DodidireOverrides->dioramaType, "default");
  EXPECT_EQ(m->DryCrumbsOverrides->sceneName, "scene_desert_day");
  EXPECT_EQ(m->SnowploughOverrides->sceneName, "scene_snow_day");
}

TEST_F(RemoteConfigTest, OnlyPlainKeysTextValuesAndTheGamesOwnScenesAreTaken) {
  const std::filesystem::path remote = dir / "remote.json";
  // In the raw string the \n stays an escape for the JSON parser, so the value holds a real line
  // break. One bad entry doesn't spoil the rest: desert_01 is still taken.
  Write(remote, R"({"dodidire_scene_name": "../../etc/passwd", "dry_crumbs_scene_name": "boot",
                   "snowplough_scene_name": "scene_snow_day", "Bad-Key": "x", "toolong_toolong_toolong_toolong_x": "x",
                   "number_value": 5, "control_value": "a\nb", "desert_01": "desert_halloween"})");
  RemoteConfigManager* m = StartGame(remote);
  EXPECT_EQ(m->DodidireOverrides->sceneName, "") << "not a scene of the game";
  EXPECT_EQ(m->DryCrumbsOverrides->sceneName, "") << "a scene, but not one a track may load";
  EXPECT_EQ(m->SnowploughOverrides->sceneName, "scene_snow_day");
  // A refused entry looks just like an absent one: the key is returned.
  EXPECT_EQ(m->GetCurrentKeyIDOverride("Bad-Key"), "Bad-Key");
  EXPECT_EQ(m->GetCurrentKeyIDOverride("number_value"), "number_value");
  EXPECT_EQ(m->GetCurrentKeyIDOverride("control_value"), "control_value");
  EXPECT_EQ(m->GetCurrentKeyIDOverride("desert_01"), "desert_halloween");
  // The refused scene left an empty name, and the track falls back to its default scene.
  EXPECT_EQ(RemoteConfigs::SeasonalSceneName("dodidire"), "scene_japan_day");

  Write(remote, "not json at all");  // a broken answer is no answer: the cache stands
  m = StartGame(remote);
  // This scene is also the track's default, so the desert_01 line below is the better witness that
  // the cache was used.
  EXPECT_EQ(m->SnowploughOverrides->sceneName, "scene_snow_day");
  EXPECT_EQ(m->GetCurrentKeyIDOverride("desert_01"), "desert_halloween");
}

TEST_F(RemoteConfigTest, TheEventWordIsMatchedExactlyAndTheSeasonalSceneComesFromTheConfiguration) {
  struct Case {
    const char* type;
    bool hanami;
  };
  // The match is on the exact text: a capital letter or a trailing space means no event.
  for (Case c : {Case{"hanami", true}, Case{"Hanami", false}, Case{"hanami ", false}, Case{"", false},
                 Case{"christmas", false}}) {
    SCOPED_TRACE(c.type);
    std::optional<RemoteConfigs::Overrides::TrackOverrides> o;
    o.emplace("scene_japan_day", c.type);
    EXPECT_EQ(RemoteConfigs::InEvent(o, "hanami"), c.hanami);
  }
  EXPECT_FALSE(RemoteConfigs::InEvent(std::nullopt, "hanami")) << "unset: the default look";

  const std::filesystem::path remote = dir / "remote.json";
  Write(remote, R"({"dodidire_scene_name": "scene_japan_hanami", "dodidire_diorama_type": "hanami"})");
  StartGame(remote);
  EXPECT_EQ(RemoteConfigs::SeasonalSceneName("dodidire"), "scene_japan_day") << "the game has no such scene yet";
  // No new fetch happens between the two calls, so the scene is looked up at each call and the
  // override keeps its name meanwhile. An empty loader is enough to register it.
  engine::SceneManager::Register("scene_japan_hanami", [] {});
  EXPECT_EQ(RemoteConfigs::SeasonalSceneName("dodidire"), "scene_japan_hanami");
  EXPECT_EQ(RemoteConfigs::SeasonalSceneName("snowplough"), "scene_snow_day");
}

TEST_F(RemoteConfigTest, ASecondManagerGoesWithoutListeningButItsFetchReachesTheFirst) {
  auto recording = std::make_unique<services_testing::RecordingRemoteConfig>();
  // Services takes ownership in the next line; this pointer stays usable only while that service
  // is installed.
  services_testing::RecordingRemoteConfig* config = recording.get();
  services::Services::SetRemoteConfig(std::move(recording));
  config->origin = ConfigOrigin::Remote;
  config->next = {{"dodidire_diorama_type", "hanami"}};
  // StartGame won't do here: it would destroy the first manager and replace the recording service.
  auto* first = engine::GameObject::Create("First")->AddComponent<RemoteConfigManager>();
  Step(2);
  EXPECT_EQ(first->DodidireOverrides->dioramaType, "hanami");

  config->next = {{"dodidire_diorama_type", "sakura"}};
  auto* second = engine::GameObject::Create("Second")->AddComponent<RemoteConfigManager>();
  EXPECT_EQ(RemoteConfigManager::Instance, first);
  Step(2);
  // The second manager fetches before it goes, and the answer arrives through the first one's
  // listener.
  EXPECT_EQ(config->fetches, 2);
  EXPECT_EQ(first->DodidireOverrides->dioramaType, "sakura");
  (void)second;
  // Only the component is gone, its object remains. The lookup goes by name because the pointer
  // from AddComponent no longer points to a live manager.
  EXPECT_EQ(engine::GameObject::Find("Second")->GetComponent<RemoteConfigManager>(), nullptr) << "removed itself";
}

}  // namespace
