#include "online/RemoteConfigManager.h"

#include "engine/core/game_object.h"

namespace RemoteConfigs {

RemoteConfigManager* RemoteConfigManager::Instance = nullptr;

void RemoteConfigManager::Awake() {
  if (Instance && Instance != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  Instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void RemoteConfigManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::string RemoteConfigManager::GetCurrentKeyIDOverride(const std::string& keyID) const {
  return GetString(keyID, keyID);
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& def) const {
  auto it = values.find(key);
  return it == values.end() ? def : it->second;
}

}  // namespace RemoteConfigs
