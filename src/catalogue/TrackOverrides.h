#pragma once
// A track's seasonal replacement from the remote configuration: the scene to load and the menu
// diorama's look.
#include <string>

namespace RemoteConfigs::Overrides {

class TrackOverrides {
 public:
  std::string sceneName;
  std::string dioramaType;

  // From the remote configuration's values under trackName + "_scene_name" and
  // trackName + "_diorama_type"; empty where the configuration has none.
  explicit TrackOverrides(const std::string& trackName);
  TrackOverrides(std::string sceneName_, std::string dioramaType_)
      : sceneName(std::move(sceneName_)), dioramaType(std::move(dioramaType_)) {}
};

}  // namespace RemoteConfigs::Overrides
