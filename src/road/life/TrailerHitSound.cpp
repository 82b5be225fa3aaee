/*
 * Turns physical hits into sound: an impact passes speed, tag, time and mass filters, then a
 * random clip plays at a volume taken from the relative speed.
 */
#include "road/life/TrailerHitSound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

void TrailerHitSound::OnCloned(const engine::CloneMap& map) { map.Remap(audioS); }

void TrailerHitSound::OnCollisionEnter(const engine::Collision& collision) {
  const float relativeSpeed = engine::Magnitude(collision.relativeVelocity);
  // Written as a negated test so that a NaN speed is rejected too.
  if (!(relativeSpeed > 0.1f)) return;
  if (collision.gameObject && collision.gameObject->CompareTag("test")) return;
  const float now = static_cast<float>(engine::Time::time());
  if (!(now - treshhold > 0.1f)) return;
  if (collision.gameObject && collision.gameObject->GetComponent<TrailerHitSound>()) {
    const engine::Rigidbody* own = GetComponentInParent<engine::Rigidbody>();
    const float ownMass = own ? own->mass() : 0.0f;
    // With equal masses neither piece sounds, since each needs the other to be heavier.
    if (!(collision.otherMass > ownMass)) return;
  }
  engine::AudioSource* s = audioS.Get();
  if (!s || audioClips.empty()) return;
  const auto& clip = audioClips[static_cast<size_t>(engine::Random::R(0, static_cast<int>(audioClips.size())))];
  // A relative speed of 2 gives volume 0.4; from 5 up it is full.
  if (clip) s->PlayOneShot(clip, engine::Clamp(relativeSpeed * 0.2f, 0, 1));
  treshhold = now;
}
