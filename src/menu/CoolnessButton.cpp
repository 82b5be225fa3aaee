/*
 * Keeps the selected car's cool or plain choice in step between the stored value, the icon, the
 * car materials and the picker. A switch by ToggleBox or Toggle runs through ToggleBoxOther, which
 * writes the store and the picker's preview, and ends with the picker resetting the car. OnEnable
 * goes the other way and rebuilds coolnessOn from the store.
 */
#include "menu/CoolnessButton.h"

#include "catalogue/CarsManager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/button.h"
#include "menu/CarTweener.h"
#include "menu/CoolnessSwitch.h"

namespace {
int CurrentCar() { return CarsManager::Instance ? CarsManager::Instance->currentCarIndex : 0; }
}  // namespace

// A car without a stored value reads as 0 and so counts as plain.
bool CoolnessButton::StoredCool(int car) { return engine::Prefs::GetInt(CoolKey(car), 0) == 1; }

void CoolnessButton::Start() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    engine::Ref<CoolnessButton> self = this;
    button->onClick.AddListener([self] {
      if (CoolnessButton* b = self.Get()) b->ToggleBox();
    });
  }
}

void CoolnessButton::OnEnable() {
  coolnessOn = StoredCool(CurrentCar());
  if (engine::Animator* a = toggleIcon.Get()) a->SetBool("isOn", coolnessOn);
  if (CoolnessSwitch* s = coolSwitcher.Get()) s->CheckType();
  if (CarTweener* picker = CarTweener::Instance) picker->ResetCar(coolnessOn);
}

void CoolnessButton::ToggleBoxOther(bool isOn) {
  coolnessOn = isOn;
  if (engine::Animator* a = toggleIcon.Get()) a->SetBool("isOn", isOn);
  // The cool look is stored only once the car has its full coolness; until then it is tried on.
  const int car = CurrentCar();
  const bool full = CarsManager::Instance &&
                    CarsManager::Instance->GetUpgradeLevel(car, CarsManager::kCoolnessSlot) >= CarsManager::kMaxLevel;
  // Trying the look on below full coolness stores 0 while coolnessOn stays true, so the next
  // OnEnable brings the plain look back.
  engine::Prefs::SetInt(CoolKey(car), isOn && full ? 1 : 0);
  if (CarTweener* picker = CarTweener::Instance) picker->coolPreview = isOn;
  if (engine::Prefs::GetInt(kSeenKey, 0) != 1) {
    engine::Prefs::SetInt(kSeenKey, 1);
    if (engine::GameObject* info = coolInfo.Get()) info->SetActive(true);
  }
  // Has to follow the writes above: CheckType takes the look from the picker or, without one, from
  // the store.
  if (CoolnessSwitch* s = coolSwitcher.Get()) s->CheckType();
}

void CoolnessButton::ToggleBox() {
  ToggleBoxOther(!coolnessOn);
  if (CarTweener* picker = CarTweener::Instance) picker->ResetCar(coolnessOn);
}

void CoolnessButton::Toggle(bool isOn) {
  ToggleBoxOther(isOn);
  if (CarTweener* picker = CarTweener::Instance) picker->ResetCar(coolnessOn);
}

// Follows another car with the flag and the icon alone; nothing is stored and no material changes.
void CoolnessButton::ToggleBoxUpdate(int car) {
  coolnessOn = StoredCool(car);
  if (engine::Animator* a = toggleIcon.Get()) a->SetBool("isOn", coolnessOn);
}
