#pragma once
// The remote configuration of the seasonal tracks: fetched once when the manager is made, it holds
// per seasonal track a scene name and a diorama type, and maps any other key to its remote text.
// The values come from the remote-configuration service (`services::Services::RemoteConfig()`);
// scene names are only ever taken from a fixed list of the game's own scenes.
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/TrackOverrides.h"
#include "engine/core/component.h"
#include "services/RemoteConfigService.h"

namespace RemoteConfigs {

class RemoteConfigManager : public engine::Component {
 public:
  static RemoteConfigManager* Instance;
  static constexpr const char* kEnvironmentId = "production";

  // Unset until the first fetch result arrives.
  std::optional<Overrides::TrackOverrides> DodidireOverrides, DryCrumbsOverrides, SnowploughOverrides;

  void Awake() override;
  void OnDestroy() override;

  // The configuration's text for the key; the key itself when the configuration lacks it.
  std::string GetCurrentKeyIDOverride(const std::string& keyID) const;
  // The configuration's text for the key; `def` when the configuration lacks it.
  std::string GetString(const std::string& key, const std::string& def) const;
  // A fetch ended: the overrides are built anew from where its values came from.
  void ApplyRemoteSettings(services::ConfigOrigin origin);

  // Whether the remote configuration may send a track to this scene.
  static bool KnownSceneName(std::string_view scene);

 private:
  int subscription_ = 0;
};

// True when the track's diorama type is exactly the event word (case counts).
bool InEvent(const std::optional<Overrides::TrackOverrides>& overrides, std::string_view eventWord);

// The one place the scene of a seasonal track ("dodidire", "dry_crumbs", "snowplough") is chosen:
// the configuration's scene when it names a scene of the fixed list that the game has, else the
// track's own day scene.
std::string SeasonalSceneName(std::string_view trackName);

}  // namespace RemoteConfigs
