/*
 * Compares the damage count with two thresholds and swaps a trailer for its debris when its own is
 * passed. The active flag is the only record of a drop, so a trailer already hidden is passed over
 * and its debris is not switched on again.
 */
#include "road/addons/AdditionalMailboxTrailer.h"

#include "engine/core/game_object.h"

void AdditionalMailboxTrailer::OnCloned(const engine::CloneMap& map) {
  map.Remap(trailer1);
  map.Remap(trailer2);
  map.Remap(trailer1Particles);
  map.Remap(trailer2Particles);
}

void AdditionalMailboxTrailer::AddDamage(int value) {
  engine::GameObject* one = trailer1.Get();
  engine::GameObject* two = trailer2.Get();
  // Both tests run: one jump past 7 drops both trailers.
  if (value > 7 && one && one->activeSelf()) {
    one->SetActive(false);
    if (engine::GameObject* p = trailer1Particles.Get()) p->SetActive(true);
  }
  if (value > 3 && two && two->activeSelf()) {
    two->SetActive(false);
    if (engine::GameObject* p = trailer2Particles.Get()) p->SetActive(true);
  }
  if (value == 0) {
    for (engine::GameObject* t : {one, two}) {
      if (!t) continue;
      // Turned straight before it is shown, whatever angle it had when it dropped.
      t->transform().SetLocalRotation(engine::IdentityQuat());
      t->SetActive(true);
    }
  }
}
