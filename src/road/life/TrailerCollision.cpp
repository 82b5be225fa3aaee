/*
 * Swaps a load piece for its loose counterpart when hit: the counterpart is activated and
 * unparented, then this object switches off.
 */
#include "road/life/TrailerCollision.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

void TrailerCollision::OnCloned(const engine::CloneMap& map) {
  map.Remap(otherObj);
  map.Remap(audioS);
}

void TrailerCollision::OnCollisionEnter(const engine::Collision&) {
  // No loose piece means no sound either; the load still disappears below.
  if (engine::GameObject* loose = otherObj.Get()) {
    loose->SetActive(true);
    loose->transform().SetParent(nullptr, true);
    engine::AudioSource* s = audioS.Get();
    if (s && hitClip) s->PlayOneShot(hitClip, 0.7f);
  }
  gameObject()->SetActive(false);
}
