/*
 * Counts a run of caps down and, on the last one, turns on the collider and the visible flag;
 * enabling the object turns the collider off and restarts the count.
 */
#include "road/roadside/HiddenCap.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void HiddenCap::Awake() {
  anim = GetComponent<engine::Animator>();
  coll = GetComponent<engine::Collider>();
}

void HiddenCap::OnEnable() {
  if (engine::Collider* c = coll.Get()) c->SetEnabled(false);
  capsCollected = kRunCaps;
}

void HiddenCap::CapCollected() {
  const int before = capsCollected;
  capsCollected -= 1;
  // Testing the old value for exactly 1 fires once: five calls see 5, 4, 3, 2 and 1, and a sixth
  // sees 0 and does nothing.
  if (before == 1) ShowCap();
}

void HiddenCap::ShowCap() {
  if (engine::Collider* c = coll.Get()) c->SetEnabled(true);
  if (engine::Animator* a = anim.Get()) a->SetBool("visible", true);
}
