/*
 * Remembers the wanted state in a field and sends it to the animator again at every enable, so a
 * value set earlier is reapplied.
 */
#include "road/scenery/AnimDefaultEnable.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

void AnimDefaultEnable::Awake() { animator = GetComponent<engine::Animator>(); }

void AnimDefaultEnable::SetEnabled(bool isEnabled) {
  animEnabled = isEnabled;
  if (engine::Animator* a = animator.Get()) a->SetBool("enabled", isEnabled);
}

void AnimDefaultEnable::OnEnable() { SetEnabled(animEnabled); }
