/*
 * Keeps a pool of alert objects for oncoming cars. Awake picks one of two templates by the stored
 * indicatorsOn setting and fills the pool with switched-off copies. GetNewAlert hands one out,
 * with SetDecor as the way to add another, and DeactivateAll puts them all back.
 */
#include "road/life/CarAlert.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/kv_store.h"
#include "road/Pool.h"

void CarAlert::Awake() {
  // A missing setting counts as on.
  indicatorsOn = engine::Prefs::GetInt("indicatorsOn", 1) == 1;
  carAlertList.reserve(kStartCopies + 4);
  engine::GameObject* t = CurrentTemplate();
  if (!t) {
    engine::Log::Warning("CarAlert on '", gameObject()->name(), "': no alert template; oncoming cars come unannounced");
    return;
  }
  for (int i = 0; i < kStartCopies; ++i) SetDecor(t);
}

void CarAlert::OnCloned(const engine::CloneMap& map) {
  map.Remap(carAlert);
  map.Remap(carAlertEmpty);
  for (auto& alert : carAlertList) map.Remap(alert);
}

engine::GameObject* CarAlert::CurrentTemplate() const {
  return (indicatorsOn ? carAlert : carAlertEmpty).Get();
}

engine::GameObject* CarAlert::SetDecor(engine::GameObject* decorTemplate) {
  if (!decorTemplate) {
    engine::Log::Warning("CarAlert: no template to copy");
    return nullptr;
  }
  engine::GameObject* copy = engine::World::Get().Instantiate(decorTemplate);
  // Switched off at once, because an inactive copy is what GetNewAlert treats as free.
  copy->SetActive(false);
  carAlertList.push_back(copy);
  return copy;
}

engine::GameObject* CarAlert::GetNewAlert() {
  // Copies destroyed from outside leave empty slots; those are taken out so the walk only sees
  // real alerts.
  std::erase_if(carAlertList, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  // The first callback tells whether a slot is free, the second adds a copy and reports false when
  // there is no template; a negative result means no alert can be had.
  const int taken = roadpool::Take(
      static_cast<int>(carAlertList.size()), carAlertIndex,
      [this](int i) { return !carAlertList[static_cast<size_t>(i)]->activeInHierarchy(); },
      [this] { return SetDecor(CurrentTemplate()) != nullptr; });
  if (taken < 0) return nullptr;
  engine::GameObject* alert = carAlertList[static_cast<size_t>(taken)].Get();
  // The alert is returned without being switched on; it counts as free until the caller has placed
  // and activated it.
  alert->transform().SetParent(&transform());
  return alert;
}

void CarAlert::DeactivateAll() {
  for (auto& alert : carAlertList)
    if (engine::GameObject* o = alert.Get()) o->SetActive(false);
}
