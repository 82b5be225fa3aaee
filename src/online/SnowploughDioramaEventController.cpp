/*
 * Switches the snow track's diorama between its default and christmas parts. Awake sets the
 * visible look once, while the getters and the setter ask the configuration at each call, so their
 * choice can change when a fetch ends later.
 */
#include "online/SnowploughDioramaEventController.h"

#include "engine/core/game_object.h"
#include "online/RemoteConfigManager.h"
#include "road/scenery/LockedMaterial.h"

namespace RemoteConfigs {

bool SnowploughDioramaEventController::InEventNow() {
  // Without a manager, or before its override is set, the default parts are used.
  return RemoteConfigManager::Instance && InEvent(RemoteConfigManager::Instance->SnowploughOverrides, kEventWord);
}

void SnowploughDioramaEventController::Awake() {
  const bool e = InEventNow();
  ShowLook(christmasEnviroLockedMaterial.Get(), e);
  ShowLook(defaultEnviroLockedMaterial.Get(), !e);
  // The snow diorama wears its christmas logo whatever the configuration says.
  if (engine::GameObject* o = christmasLogoGameObject.Get()) o->SetActive(true);
  if (engine::GameObject* o = defaultLogoGameObject.Get()) o->SetActive(false);
}

LockedMaterial* SnowploughDioramaEventController::GetEnviroLockedMaterial() {
  return InEventNow() ? christmasEnviroLockedMaterial.Get() : defaultEnviroLockedMaterial.Get();
}

engine::GameObject* SnowploughDioramaEventController::GetCarGameObject() {
  return InEventNow() ? christmasCarGameObject.Get() : defaultCarGameObject.Get();
}

void SnowploughDioramaEventController::SetCurrentDioramaCar(engine::GameObject* dioramaCar) {
  // The car goes into the slot GetCarGameObject reads under the same configuration, leaving the
  // other slot untouched.
  if (InEventNow()) christmasCarGameObject = dioramaCar;
  else defaultCarGameObject = dioramaCar;
}

}  // namespace RemoteConfigs
