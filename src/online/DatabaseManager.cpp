#include "online/DatabaseManager.h"

#include "catalogue/ManagerSingleton.h"
#include "engine/core/log.h"

DatabaseManager* DatabaseManager::Instance = nullptr;

void DatabaseManager::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  engine::Log::Info("DatabaseManager ready");
}

void DatabaseManager::OnDestroy() { singleton::Release(Instance, this); }
