#include "car/MobileControllerManager.h"

#include "catalogue/ManagerSingleton.h"
#include "engine/core/log.h"

MobileControllerManager* MobileControllerManager::Instance = nullptr;

void MobileControllerManager::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  engine::Log::Info("MobileControllerManager ready (touch mode)");
}

void MobileControllerManager::OnDestroy() { singleton::Release(Instance, this); }
