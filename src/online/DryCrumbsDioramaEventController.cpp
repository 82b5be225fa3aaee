#include "online/DryCrumbsDioramaEventController.h"

#include "engine/core/game_object.h"
#include "online/RemoteConfigManager.h"
#include "road/scenery/LockedMaterial.h"

namespace RemoteConfigs {

bool DryCrumbsDioramaEventController::InEventNow() {
  return RemoteConfigManager::Instance && InEvent(RemoteConfigManager::Instance->DryCrumbsOverrides, kEventWord);
}

void DryCrumbsDioramaEventController::Awake() {
  const bool e = InEventNow();
  ShowLook(halloweenEnviroLockedMaterial.Get(), e);
  ShowLook(defaultEnviroLockedMaterial.Get(), !e);
  // Its logo is left as it is.
}

LockedMaterial* DryCrumbsDioramaEventController::GetEnviroLockedMaterial() {
  return InEventNow() ? halloweenEnviroLockedMaterial.Get() : defaultEnviroLockedMaterial.Get();
}

engine::GameObject* DryCrumbsDioramaEventController::GetCarGameObject() {
  return InEventNow() ? halloweenCarGameObject.Get() : defaultCarGameObject.Get();
}

void DryCrumbsDioramaEventController::SetCurrentDioramaCar(engine::GameObject* dioramaCar) {
  if (InEventNow()) halloweenCarGameObject = dioramaCar;
  else defaultCarGameObject = dioramaCar;
}

}  // namespace RemoteConfigs
