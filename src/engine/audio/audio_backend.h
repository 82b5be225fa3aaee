#pragma once
// What the audio system asks of a back end. The system owns the state of every source (what
// plays, where in its clip, how loud); a back end only makes it heard. Voices are small integers
// the system hands out: one per audio source and a fixed set for one-shot sounds.
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class AudioClip;

struct VoiceParams {
  float gain = 1;
  float pitch = 1;
  bool positional = false;
  Vec3 position{0};  // world position, positional voices only
  float minDistance = 1;
  float maxDistance = 500;
};

struct ListenerParams {
  float volume = 1;
  Vec3 position{0};
  Vec3 forward = kForward;
  Vec3 up = kUp;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // (Re)starts `voice` on `clip` at `offset` seconds. The clip outlives the voice's use of it:
  // the system keeps its own reference until VoiceStop.
  virtual void VoiceStart(int voice, const AudioClip& clip, float offset, bool loop, const VoiceParams& params) = 0;
  virtual void VoiceStop(int voice) = 0;
  virtual void VoicePause(int voice, bool paused) = 0;
  virtual void VoiceSeek(int voice, float offset) = 0;
  virtual void VoiceLoop(int voice, bool loop) = 0;
  // Called once a frame for every sounding voice; a back end skips what has not changed.
  virtual void VoiceUpdate(int voice, const VoiceParams& params) = 0;
  virtual void SetListener(const ListenerParams& params) = 0;

  // What the device itself reports for a voice, where a back end can tell (tests of the real path).
  struct VoiceReport {
    bool sounding = false;
    float offset = 0;
    float gain = 0;
    float pitch = 0;
  };
  virtual bool Inspect(int /*voice*/, VoiceReport& /*out*/) { return false; }
};

// Plays nothing. The system keeps the full state, so headless runs and tests read what would be
// heard and where each sound is in its clip.
class NullAudioBackend final : public AudioBackend {
 public:
  const char* name() const override { return "null"; }
  void VoiceStart(int, const AudioClip&, float, bool, const VoiceParams&) override {}
  void VoiceStop(int) override {}
  void VoicePause(int, bool) override {}
  void VoiceSeek(int, float) override {}
  void VoiceLoop(int, bool) override {}
  void VoiceUpdate(int, const VoiceParams&) override {}
  void SetListener(const ListenerParams&) override {}
};

// The OpenAL Soft back end over the process's one device, or null (with the reason) when no
// device can be opened.
std::unique_ptr<AudioBackend> CreateOpenAlBackend(std::string* whyNot);

}  // namespace engine
