/*
 * Swaps a car's parts between two looks. Awake pairs the parts with their twins, Start loads the
 * current car's stored flag, and ChangeVisuals applies it, so the pairing has to come first. Only
 * a call that flips the look writes to the store.
 */
#include "car/WreckVisual.h"

#include "catalogue/CarsManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/storage/kv_store.h"

void WreckVisual::Awake() {
  // Missing twins stay as null entries, so index i means the same part in both lists.
  otherObjects.assign(mainObjects.size(), nullptr);
  for (size_t i = 0; i < mainObjects.size(); ++i) {
    engine::GameObject* part = mainObjects[i].Get();
    engine::Transform* twin = part ? part->transform().Find("wrecked") : nullptr;
    if (part && !twin) engine::Log::Warning("WreckVisual: \"", part->name(), "\" has no \"wrecked\" child");
    otherObjects[i] = twin ? twin->gameObject() : nullptr;
  }
}

void WreckVisual::Start() {
  // Car 2 uses the key "isCarWrecked2"; a car with nothing stored starts in its normal look.
  isWrecked = engine::Prefs::GetInt(Key(CurrentCar()), 0) == 1;
  ChangeVisuals(false);
}

void WreckVisual::OnCloned(const engine::CloneMap& map) {
  for (auto& o : mainObjects) map.Remap(o);
  for (auto& o : otherObjects) map.Remap(o);
}

int WreckVisual::CurrentCar() { return CarsManager::Instance ? CarsManager::Instance->GetCurrentCarIndex() : 0; }

void WreckVisual::ChangeVisuals(bool switchIt) {
  if (switchIt) {
    isWrecked = !isWrecked;
    engine::Prefs::SetInt(Key(CurrentCar()), isWrecked ? 1 : 0);
  }
  for (size_t i = 0; i < mainObjects.size(); ++i) {
    // Only the renderer is switched off: the twin is a child of the part, and deactivating the
    // part would hide it too.
    if (engine::GameObject* part = mainObjects[i].Get())
      if (auto* renderer = part->GetComponent<engine::Renderer>()) renderer->SetEnabled(!isWrecked);
    if (i < otherObjects.size())
      if (engine::GameObject* twin = otherObjects[i].Get()) twin->SetActive(isWrecked);
  }
}
