#pragma once
// An audio source on an object as the game's sound logic sees it: a clip (its content path),
// loop, volume, pitch, play position, play and stop, one-shot play, and one listener volume for
// everything. The source keeps this state itself and hands it to the audio engine's output when
// one is attached; without one (headless, tests) it plays silently and its position runs on the
// real clock, so timing logic behaves the same with or without a sound device.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

// What a sound device does with a source; the audio engine implements it.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Play(const std::string& clip, bool loop, float volume, float pitch, float time) = 0;
  virtual void Stop() = 0;
  virtual void SetVolume(float volume) = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual void PlayOneShot(const std::string& clip, float volume) = 0;
};

class SoundSource : public engine::Component {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;  // plays whenever it is switched on

  SoundSource() = default;
  // Builders pass what a source must know before it is first switched on.
  SoundSource(std::string clip_, bool loop_, bool playOnAwake_ = false)
      : clip(std::move(clip_)), loop(loop_), playOnAwake(playOnAwake_) {}
  SoundSource(const SoundSource& other);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  // Seconds into the clip; while playing it runs on with the real clock.
  float time() const;
  void SetTime(float seconds);
  bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
  // Plays the clip from the current position (0 after a stop, or where SetTime put it); a
  // disabled source plays nothing.
  void Play();
  void Stop();
  void PlayOneShot(const std::string& oneShotClip, float oneShotVolume);

  // One-shots since the source was made, newest last (what a test or a log can inspect).
  struct OneShot {
    std::string clip;
    float volume;
  };
  const std::vector<OneShot>& oneShots() const { return oneShots_; }

  // The audio engine attaches its outputs here: one per source made from then on, and the
  // listener's volume. Null leaves every source silent.
  static void SetOutputFactory(std::unique_ptr<SoundOutput> (*factory)());
  static void SetListenerOutput(void (*apply)(float volume));
  // The global listener volume: 1 full, 0 silent.
  static float listenerVolume();
  static void SetListenerVolume(float v);

 private:
  float volume_ = 1;
  float pitch_ = 1;
  bool playing_ = false;
  float startTime_ = 0;     // position when play began or the time was set
  double startedAt_ = 0;    // real clock then
  std::unique_ptr<SoundOutput> output_;
  std::vector<OneShot> oneShots_;
};
