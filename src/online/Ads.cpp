#include "online/Ads.h"

#include "catalogue/ManagerSingleton.h"
#include "engine/core/log.h"

Ads* Ads::Instance = nullptr;

void Ads::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  engine::Log::Info("Ads ready");
}

void Ads::OnDestroy() { singleton::Release(Instance, this); }
