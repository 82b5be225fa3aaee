/*
 * Switches between grid and garage by setting animator flags at once and leaving the timed steps
 * to Swap. The flag inGarage decides which cars ShowShelfCars leaves active; it drops as soon as
 * the garage is left but rises at the end of Swap. While it is set, Update follows the picker's
 * selection.
 */
#include "menu/GarageTween.h"

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/sequence.h"
#include "menu/CarTweener.h"
#include "menu/ColorButton.h"

namespace {
void Flag(const GarageTween::AnimatorRef& a, const char* name, bool value) {
  if (engine::Animator* anim = a.Get()) anim->SetBool(name, value);
}
void Activate(const GarageTween::AnimatorRef& a, bool active) {
  if (engine::Animator* anim = a.Get()) anim->gameObject()->SetActive(active);
}
}  // namespace

void GarageTween::ChangeShelf(bool garage) {
  // An unbought paint never stays selected outside the garage.
  if (!garage)
    if (const CarColorManager* colors = CarColorManager::Instance)
      if (const CarsManager* cars = CarsManager::Instance) {
        const int car = cars->currentCarIndex;
        // The paint on show: one being looked at, else the stored one.
        const int slot = CarTweener::Instance ? CarTweener::Instance->ShownColor(car) : colors->GetCarColorIndex(car);
        if (colors->CarColorLocked(car, slot))
          if (ColorButton* first = firstColorBtn.Get()) first->ChangeCarColor(0);
      }
  if (!garage) {
    inGarage = false;
    ShowShelfCars();
  }
  Flag(gridShelf, "IsOn", !garage);
  Flag(garageShelf, "IsOn", garage);
  // Swap deactivates the shelf being left, so the one coming in must be made active again here.
  if (engine::Animator* on = (garage ? garageShelf : gridShelf).Get())
    if (!on->gameObject()->activeSelf()) on->gameObject()->SetActive(true);
  Flag(garageMask, "IsOn", garage);
  Flag(carLogo, "Garage", garage);
  Flag(garageBox, "IsOn", garage);
  for (const AnimatorRef& a : garage ? gridElements : garageElements) Flag(a, "Disabled", true);
  // Without the stop, the late steps of an earlier swap could undo a quick switch back.
  StopSequence("Swap");
  StartSequence("Swap", Swap(garage));
}

engine::Sequence GarageTween::Swap(bool garage) {
  // The old view's buttons go at once and the new view's come 0.3 s later, after both waits.
  for (const auto& b : garage ? gridButtons : garageButtons)
    if (engine::GameObject* o = b.Get()) o->SetActive(false);
  co_await engine::WaitSeconds(0.1);
  if (garage) {
    for (const AnimatorRef& a : garageElements) {
      // Swap deactivates these when the garage is left, so they are activated before their flag is
      // cleared; the grid's elements stay active and need just the flag.
      Activate(a, true);
      Flag(a, "Disabled", false);
    }
  } else {
    for (const AnimatorRef& a : gridElements) Flag(a, "Disabled", false);
  }
  co_await engine::WaitSeconds(0.2);
  for (const auto& b : garage ? garageButtons : gridButtons)
    if (engine::GameObject* o = b.Get()) o->SetActive(true);
  if (!garage)
    for (const AnimatorRef& a : garageElements) Activate(a, false);
  Activate(gridShelf, !garage);
  Activate(garageShelf, garage);
  if (garage) {
    // Set this late so that the other cars stay until the grid shelf has been switched off.
    inGarage = true;
    ShowShelfCars();
  }
}

void GarageTween::Update() {
  if (!inGarage) return;
  const CarTweener* picker = CarTweener::Instance;
  // Comparing with the car last shown spares a walk through the cars on frames without a change.
  if (picker && picker->currentCarTRans.Get() != standing.Get()) ShowShelfCars();
}

void GarageTween::ShowShelfCars() {
  const CarTweener* picker = CarTweener::Instance;
  if (!picker) return;
  engine::GameObject* selected = picker->currentCarTRans.Get();
  for (const auto& ref : picker->carsObjs)
    if (engine::GameObject* car = ref.Get()) {
      const bool on = !inGarage || car == selected;
      if (car->activeSelf() != on) car->SetActive(on);
    }
  standing = inGarage ? selected : nullptr;
}
