/*
 * Leaving the animation state deactivates the animator's whole object, if it has one.
 */
#include "road/scenery/NewAnimBehaviour.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

void NewAnimBehaviour::OnStateExit(engine::Animator& animator) {
  if (engine::GameObject* o = animator.gameObject()) o->SetActive(false);
}
