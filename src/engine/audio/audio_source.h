#pragma once
// A sound emitter on an object: one clip that plays, loops, pauses and seeks, plus any number of
// overlapping one-shot sounds. Flat (2D) by default; positional sounds fade with the distance to
// the listener. Switching the source or its object off stops everything it plays.
#include <memory>

#include "engine/core/component.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // settings only; the copy is silent
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Another clip stops what plays now.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // playback speed, clamped to [0, 3]; 0 holds the sound still
  // Plays the clip from its start each time the source is switched on.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  // Positional sounds are placed at the object and fade between the two distances.
  bool positional() const { return positional_; }
  void SetPositional(bool value) { positional_ = value; }
  float minDistance() const { return minDistance_; }
  float maxDistance() const { return maxDistance_; }
  void SetDistances(float minDistance, float maxDistance);

  // Starts the clip from the time last given to SetTime since the last Play or Stop, else from 0;
  // a playing clip starts over. Does nothing on a source that is switched off.
  void Play();
  // Stops the clip and every one-shot; the time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once at volume x `volumeScale`, over whatever else this source plays.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // The clip sounds (one-shots do not count; a paused clip does not sound).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip; it wraps when a looping clip comes round.
  float time() const { return time_; }
  void SetTime(float seconds);
  // One-shot sounds of this source still sounding.
  int oneShotCount() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  void Advance(float realDelta);  // by the audio system, once a frame
  void Finish();
  AudioSystem* EnsureSystem();
  float Wrapped(float t) const;

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool playOnAwake_ = false;
  bool positional_ = false;
  float minDistance_ = 1;
  float maxDistance_ = 500;

  // Run-time state, never copied.
  AudioSystem* system_ = nullptr;
  int slot_ = -1;   // index in the system's list of switched-on sources
  int voice_ = -1;  // back-end voice, made on the first play
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  bool timeSet_ = false;  // SetTime since the last Play or Stop
  bool warnedNoClip_ = false;
};

}  // namespace engine
