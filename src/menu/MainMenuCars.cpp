/*
 * Swaps the model on the menu stage: the old car is removed, the new one is loaded by name,
 * placed, painted and activated, and its animator is handed back.
 */
#include "menu/MainMenuCars.h"

#include <string>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"

engine::Animator* MainMenuCars::LoadMainCar(int index, bool isCool) {
  // The old car goes before the index is checked, so a bad index or a missing model leaves an
  // empty stage, not the previous car.
  if (engine::GameObject* old = currentCarObj.Get()) engine::World::Get().DestroyImmediate(old);
  currentCarObj = nullptr;
  // Guards the carObjNames lookup below, which has no range check of its own.
  if (index < 0 || index >= CarNames::kCarCount) {
    engine::Log::Warning("MainMenuCars: no car ", index);
    return nullptr;
  }
  std::string address = "Menu/Cars/" + std::string(CarNames::carObjNames[static_cast<size_t>(index)]);
  if (isCool) address += CarNames::coolSuffix;
  engine::GameObject* model = engine::Content::Instantiate(address);
  if (!model) {
    engine::Log::Warning("MainMenuCars: no model at \"", address, "\"");
    return nullptr;
  }
  // Parent first: the position and angles set next are local, so they are measured from the stage.
  model->transform().SetParent(&transform(), false);
  model->transform().SetLocalPosition({0, 0, 0});
  model->transform().SetLocalEulerAngles({0, 90, 0});
  // The stage car wears its chosen paint, on a material of its own.
  if (const CarColorManager* colors = CarColorManager::Instance)
    if (engine::Transform* body = model->transform().Find("Body"))
      if (auto* r = body->gameObject()->GetComponent<engine::Renderer>())
        if (engine::Material* m = r->material()) m->SetMainTexture(colors->GetCarTex(index, colors->GetCarColorIndex(index)));
  model->SetActive(true);
  currentCarObj = model;
  // Null here means the model has no animator; the car still stands on the stage.
  return model->GetComponentInChildren<engine::Animator>();
}
