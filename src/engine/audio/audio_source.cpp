/*
 * Keeps the play state of one clip and mirrors changes to a back-end voice. Play registers the
 * source with the audio system, takes a voice on first use and starts it; after that Advance moves
 * the clip time by frame time, and Finish ends the sound when that time reaches the clip's end.
 * One-shots are handed to the system, which owns their state and points back at this source, so
 * they must be stopped before the source goes.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// The run-time fields keep their defaults, so a copy never shares its original's slot or voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      playOnAwake_(other.playOnAwake_),
      positional_(other.positional_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {}

AudioSource::~AudioSource() {
  // Null once OnDestroy has run, which makes a second clean-up a no-op.
  if (system_) {
    system_->StopOneShots(*this);
    system_->Unregister(this);
    if (voice_ >= 0) system_->ReleaseVoice(voice_);
  }
}

AudioSystem* AudioSource::EnsureSystem() {
  if (!system_) system_ = AudioSystem::Current();
  return system_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stopping first detaches the voice from the old clip, whose device buffer cannot be deleted
  // while in use.
  if (playing_) Stop();
  clip_ = std::move(clip);
  time_ = 0;
  timeSet_ = false;
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (playing_ && system_) system_->backend().VoiceLoop(voice_, loop_);
}

void AudioSource::SetVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void AudioSource::SetPitch(float pitch) { pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f; }

void AudioSource::SetDistances(float minDistance, float maxDistance) {
  // Written as negated tests so that NaN fails them too.
  if (!(minDistance > 0) || !(maxDistance >= minDistance)) {
    Log::Warning("audio source on '", name(), "': distances ", minDistance, "..", maxDistance,
                 " are not valid, keeping ", minDistance_, "..", maxDistance_);
    return;
  }
  minDistance_ = minDistance;
  maxDistance_ = maxDistance;
}

float AudioSource::Wrapped(float t) const {
  float len = clip_ ? clip_->length() : 0.0f;
  if (!std::isfinite(t) || t < 0) t = 0;
  if (len <= 0) return 0;
  if (loop_) {
    // With a 3 second clip, 7 becomes 1.
    t = std::fmod(t, len);
    return t >= len ? 0 : t;
  }
  return std::min(t, len);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Debug("audio source on '", name(), "' is switched off and plays nothing");
    return;
  }
  if (!clip_ || clip_->frameCount() == 0) {
    if (!warnedNoClip_) Log::Warning("audio source on '", name(), "' has no clip to play");
    warnedNoClip_ = true;
    return;
  }
  AudioSystem* sys = EnsureSystem();
  if (!sys) return;
  sys->Register(this);
  if (voice_ < 0) voice_ = sys->AcquireVoice();
  float start = timeSet_ ? Wrapped(time_) : 0.0f;
  timeSet_ = false;
  time_ = start;
  playing_ = true;
  paused_ = false;
  // Reached when SetTime was given the end or beyond: 5 on a 2 second clip is held at 2, so there
  // is nothing left to sound.
  if (!loop_ && start >= clip_->length()) {
    Finish();
    return;
  }
  sys->backend().VoiceStart(voice_, *clip_, start, loop_, sys->ParamsOf(*this, 1));
}

void AudioSource::Finish() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  timeSet_ = false;
  if (system_ && voice_ >= 0) system_->backend().VoiceStop(voice_);
}

void AudioSource::Stop() {
  if (system_) system_->StopOneShots(*this);
  if (playing_) {
    Finish();
    return;
  }
  // A time set while silent is dropped too, so the next Play starts at 0.
  time_ = 0;
  timeSet_ = false;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  // playing_ is set only after Play has a system and a voice, so neither needs a check here.
  system_->backend().VoicePause(voice_, true);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  system_->backend().VoicePause(voice_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log::Debug("audio source on '", name(), "' is switched off and plays nothing");
    return;
  }
  if (!clip || clip->frameCount() == 0) {
    Log::Warning("audio source on '", name(), "': one-shot without a clip");
    return;
  }
  AudioSystem* sys = EnsureSystem();
  if (!sys) return;
  sys->Register(this);
  sys->StartOneShot(*this, std::move(clip), std::isfinite(volumeScale) ? volumeScale : 0.0f);
}

void AudioSource::SetTime(float seconds) {
  time_ = Wrapped(seconds);
  timeSet_ = true;
  if (!playing_ || !system_) return;
  if (!loop_ && clip_ && time_ >= clip_->length()) {
    Finish();
    return;
  }
  system_->backend().VoiceSeek(voice_, time_);
}

int AudioSource::oneShotCount() const { return system_ ? system_->CountOneShots(*this) : 0; }

void AudioSource::Advance(float realDelta) {
  if (!playing_ || paused_ || !clip_) return;
  float len = clip_->length();
  // At pitch 1.5 a 0.02 second frame moves the clip 0.03 seconds.
  time_ += realDelta * pitch_;
  if (time_ < len) return;
  if (loop_) {
    time_ = std::fmod(time_, len);
    if (time_ >= len) time_ = 0;
  } else {
    // Finish leaves the source registered, so the system's list does not change while BeginFrame
    // walks it.
    Finish();
  }
}

void AudioSource::OnEnable() {
  if (AudioSystem* sys = EnsureSystem()) sys->Register(this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  // The voice number is kept for the next Play; only OnDestroy and the destructor give it back.
  Stop();
  if (system_) system_->Unregister(this);
}

void AudioSource::OnDestroy() {
  if (!system_) return;
  system_->StopOneShots(*this);
  system_->Unregister(this);
  if (voice_ >= 0) system_->ReleaseVoice(voice_);
  voice_ = -1;
  system_ = nullptr;
}

}  // namespace engine
