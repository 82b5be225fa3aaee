/*
 * Switches a pickup between used and unused by setting the animator's flag and the trigger
 * together, while enabling the object turns the trigger alone back on.
 */
#include "road/roadside/GasStation.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void GasStation::OnCloned(const engine::CloneMap& map) {
  map.Remap(gas);
  map.Remap(trig);
}

// The lookup replaces whatever collider the content or a remap had set.
void GasStation::Awake() { trig = GetComponent<engine::Collider>(); }

void GasStation::OnEnable() {
  if (engine::Collider* c = trig.Get()) c->SetEnabled(true);
}

void GasStation::PickupGas() {
  if (engine::Animator* a = gas.Get()) a->SetBool("collected", true);
  if (engine::Collider* c = trig.Get()) c->SetEnabled(false);
}

void GasStation::ResetGas() {
  if (engine::Animator* a = gas.Get()) a->SetBool("collected", false);
  if (engine::Collider* c = trig.Get()) c->SetEnabled(true);
}
