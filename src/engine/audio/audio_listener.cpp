/*
 * Ties listener components to the current world's audio system, with a volume of 1 when no world
 * exists.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

float AudioListener::volume() {
  AudioSystem* s = AudioSystem::Current();
  return s ? s->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* s = AudioSystem::Current()) s->SetListenerVolume(volume);
}

void AudioListener::OnEnable() {
  if (AudioSystem* s = AudioSystem::Current()) s->SetListenerObject(this);
}

void AudioListener::OnDisable() {
  // Existing() keeps a switch-off from creating a system.
  if (AudioSystem* s = AudioSystem::Existing()) s->ClearListenerObject(this);
}

}  // namespace engine
