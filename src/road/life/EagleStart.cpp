/*
 * Hides the eagle, its shadow and its animator at Awake, shows them when a collider enters the
 * trigger, and hides them again after the flight.
 */
#include "road/life/EagleStart.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

void EagleStart::OnCloned(const engine::CloneMap& map) {
  map.Remap(eagle);
  map.Remap(eagleShadow);
  map.Remap(anim);
}

void EagleStart::Show(bool on) {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(on);
  if (engine::GameObject* e = eagle.Get()) e->SetActive(on);
  if (engine::GameObject* s = eagleShadow.Get()) s->SetActive(on);
}

void EagleStart::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
  Show(false);
}

void EagleStart::OnTriggerEnter(engine::Collider&) {
  Show(true);
  StartSequence("Fly", FlyAway());
}

engine::Sequence EagleStart::FlyAway() {
  co_await engine::WaitSeconds(kFlightSeconds);
  Show(false);
  // With its own object off, the trigger stays quiet until something switches the object on again.
  gameObject()->SetActive(false);
}
