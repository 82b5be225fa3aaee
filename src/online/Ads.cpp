#include "online/Ads.h"

#include "catalogue/ManagerSingleton.h"
#include "engine/core/log.h"
#include "engine/platform/system_shell.h"
#include "engine/storage/kv_store.h"
#include "services/AdsService.h"
#include "services/Services.h"

Ads* Ads::Instance = nullptr;

void Ads::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  firstTimeEver = engine::Prefs::GetInt(kFirstTimeKey, 1) == 1;
  engine::Prefs::SetInt(kFirstTimeKey, 0);
  engine::Log::Info("Ads ready", firstTimeEver ? " (first start)" : "");
}

void Ads::Start() {
  if (Instance != this) return;
  stDefault = engine::shell::kSystemSetting;
  engine::shell::SetSleepTimeout(engine::shell::kNeverSleep);
  // The listener's news changes nothing the rest of the game sees; it is only logged.
  services::Services::Ads().Initialize(gameId, false, [](services::AdEvent event, const std::string& placement,
                                                         const std::string& message) {
    if (event == services::AdEvent::Error) engine::Log::Info("Ads: ", message);
    else engine::Log::Debug("Ads: placement ", placement, " event ", static_cast<int>(event));
  });
}

void Ads::OnDestroy() {
  if (Instance != this) return;
  // The application is quitting: the system's own sleep setting applies again.
  engine::shell::SetSleepTimeout(stDefault);
  singleton::Release(Instance, this);
}

bool Ads::CheckRewarded() const { return services::Services::Ads().IsReady(rewardedId); }
