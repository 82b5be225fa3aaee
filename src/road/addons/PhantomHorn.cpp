/*
 * Plays a one-shot clip on the first trigger entry, then disables and destroys its own component.
 */
#include "road/addons/PhantomHorn.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

void PhantomHorn::OnTriggerEnter(engine::Collider&) {
  engine::AudioSource* s = audioSource.Get();
  if (s && audioClip) s->PlayOneShot(audioClip);
  SetEnabled(false);  // once only
  engine::GameObject::Destroy(this);
}
