/*
 * Looks up two strings by track name; without a RemoteConfigManager instance both members stay
 * empty.
 */
#include "catalogue/TrackOverrides.h"

#include "online/RemoteConfigManager.h"

namespace RemoteConfigs::Overrides {

TrackOverrides::TrackOverrides(const std::string& trackName) {
  if (RemoteConfigManager* config = RemoteConfigManager::Instance) {
    sceneName = config->GetString(trackName + "_scene_name", "");
    dioramaType = config->GetString(trackName + "_diorama_type", "");
  }
}

}  // namespace RemoteConfigs::Overrides
