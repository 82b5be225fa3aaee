/*
 * Keeps the zen toggle and ScoresManager::isZenMode in step while the panel is enabled. OnEnable
 * copies the state into the toggle and then listens; ZenChanged passes each switch on to the
 * arrow, the icon, the run and the store.
 */
#include "run/ZenModeIngame.h"

#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/toggle.h"
#include "run/IngameController.h"

void ZenModeIngame::OnEnable() {
  if (engine::GameObject* a = arrow.Get()) a->SetActive(true);
  engine::ui::Toggle* toggle = zenToggle.Get();
  if (!toggle) return;
  // Set without notifying, so that opening the panel does not count as a switch and write the
  // store.
  toggle->SetIsOnWithoutNotify(ScoresManager::isZenMode);
  engine::Ref<ZenModeIngame> self = this;
  listener_ = toggle->onValueChanged.AddListener([self](bool value) {
    if (ZenModeIngame* z = self.Get()) z->ZenChanged(value);
  });
}

void ZenModeIngame::OnDisable() {
  // Paired with OnEnable; a listener left behind would run ZenChanged twice per switch after the
  // panel is shown again.
  if (engine::ui::Toggle* toggle = zenToggle.Get()) toggle->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void ZenModeIngame::OnCloned(const engine::CloneMap& map) {
  map.Remap(zenToggle);
  map.Remap(arrow);
  map.Remap(zenIcon);
}

void ZenModeIngame::ZenChanged(bool value) {
  if (engine::GameObject* a = arrow.Get()) a->SetActive(!value);
  if (engine::GameObject* icon = zenIcon.Get()) icon->SetActive(value);
  ScoresManager::isZenMode = value;
  if (IngameController::Instance) IngameController::Instance->SetTriedZen(value);
  engine::Prefs::SetInt(ScoresManager::kZenModeKey, value ? 1 : 0);
}
