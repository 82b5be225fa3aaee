#pragma once
// The remote configuration: text values by key, fetched once at start by the online services.
// Until a fetch has delivered anything it holds no values, so every key reads as absent.
#include <map>
#include <string>

#include "engine/core/component.h"

namespace RemoteConfigs {

class RemoteConfigManager : public engine::Component {
 public:
  static RemoteConfigManager* Instance;

  // The configuration's values as last fetched.
  std::map<std::string, std::string, std::less<>> values;

  void Awake() override;
  void OnDestroy() override;

  // The configuration's text for the key; the key itself when the configuration lacks it.
  std::string GetCurrentKeyIDOverride(const std::string& keyID) const;
  // The configuration's text for the key; `def` when the configuration lacks it.
  std::string GetString(const std::string& key, const std::string& def) const;
};

}  // namespace RemoteConfigs
