#include "online/DodidireDioramaEventController.h"

#include "engine/core/game_object.h"
#include "online/RemoteConfigManager.h"
#include "road/scenery/LockedMaterial.h"

namespace RemoteConfigs {

bool DodidireDioramaEventController::InEventNow() {
  return RemoteConfigManager::Instance && InEvent(RemoteConfigManager::Instance->DodidireOverrides, kEventWord);
}

void DodidireDioramaEventController::Awake() {
  const bool e = InEventNow();
  ShowLook(hanamiEnviroLockedMaterial.Get(), e);
  ShowLook(defaultEnviroLockedMaterial.Get(), !e);
  if (engine::GameObject* o = hanamiLogoGameObject.Get()) o->SetActive(e);
  if (engine::GameObject* o = defaultLogoGameObject.Get()) o->SetActive(!e);
}

LockedMaterial* DodidireDioramaEventController::GetEnviroLockedMaterial() {
  return InEventNow() ? hanamiEnviroLockedMaterial.Get() : defaultEnviroLockedMaterial.Get();
}

engine::GameObject* DodidireDioramaEventController::GetCarGameObject() {
  return InEventNow() ? hanamiCarGameObject.Get() : defaultCarGameObject.Get();
}

void DodidireDioramaEventController::SetCurrentDioramaCar(engine::GameObject* dioramaCar) {
  if (InEventNow()) hanamiCarGameObject = dioramaCar;
  else defaultCarGameObject = dioramaCar;
}

engine::GameObject* DodidireDioramaEventController::GetLogoGameObject() {
  engine::GameObject* logo = defaultLogoGameObject.Get();
  engine::Transform* parent = logo ? logo->transform().parent() : nullptr;
  return parent ? parent->gameObject() : logo;
}

}  // namespace RemoteConfigs
