/*
 * On enabling, chooses between two sets of body and wheels, shows one, hides the other and swaps
 * the wheel names to match. A sequence then rebinds the animator one frame later.
 */
#include "road/addons/GepardoSuper.h"

#include "car/CarMovement.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "road/life/RoadLifeLinks.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
void Rename(const engine::Ref<engine::GameObject>& o, const char* name) {
  if (engine::GameObject* g = o.Get()) g->SetName(name);
}
}  // namespace

void GepardoSuper::OnCloned(const engine::CloneMap& map) {
  map.Remap(standardBody);
  map.Remap(superBody);
  map.Remap(standardWheels);
  map.Remap(superWheels);
}

void GepardoSuper::OnEnable() {
  // Both conditions must hold: a stored flag of 1 has no effect while the car is locked.
  const bool isSuper = CarMovement::StoredCoolFlag(kCar) == 1 && RoadLifeLinks::Get().CarUnlocked(kCar);
  Show(standardBody, !isSuper);
  Show(standardWheels, !isSuper);
  Show(superBody, isSuper);
  Show(superWheels, isSuper);
  // Both names are written on every enabling, so going back to the standard set restores them and
  // the two sets never share the name "Wheels".
  Rename(standardWheels, isSuper ? "Wheels Other" : "Wheels");
  Rename(superWheels, isSuper ? "Wheels" : "Wheels Other");
  // Comes after the renaming because the rebind depends on the new names.
  StartSequence("ResetAnimator", ResetAnimator());
}

engine::Sequence GepardoSuper::ResetAnimator() {
  co_await engine::NextFrame();
  // The animator finds its wheels by the name "Wheels", which has just moved to the other set.
  if (engine::Animator* a = GetComponent<engine::Animator>()) a->Rebind();
}
