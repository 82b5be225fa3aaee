#pragma once
// The audio system of a world: it keeps the state of every sound (what plays, how far into its
// clip, how loud) and hands it to a back end. The back end is chosen on the first sound: OpenAL
// Soft on the process's device, or, when there is no device (or the program runs headless), the
// null back end that plays nothing; the state is the same either way. Clips advance by the real
// frame time, so pausing the game clock does not pause sounds.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/handle.h"
#include "engine/core/system.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;
class World;

class AudioSystem final : public EngineSystem {
 public:
  enum class DevicePolicy {
    Auto,    // open the sound device on the first sound, silent when there is none
    Silent,  // never open a device (headless runs)
  };
  // Process-wide; read when a world's system picks its back end.
  static void SetDevicePolicy(DevicePolicy policy);
  static DevicePolicy devicePolicy();

  // The current world's audio system, made on first use; null when there is no world.
  static AudioSystem* Current();
  // The same without making one.
  static AudioSystem* Existing();

  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  void BeginFrame() override;  // clips move on by this frame's real time
  void EndFrame() override;    // volumes, pitches and positions go to the back end

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  AudioListener* listener() const;

  // "none" before the first sound, then "openal" or "null".
  const char* backendName() const;
  // The back end, opened now if it was not yet.
  AudioBackend& backend();

  // Everything that sounds now, for tests and tools.
  struct Sounding {
    const AudioSource* source;
    const AudioClip* clip;
    float time;    // seconds into the clip
    float volume;  // the source's volume, times the one-shot's scale
    bool oneShot;
  };
  void GetSounding(std::vector<Sounding>& out) const;
  int voiceOf(const AudioSource& source) const;

  // Overlapping one-shots across the world; a new one beyond this replaces the oldest.
  static constexpr int kOneShotVoices = 32;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  int AcquireVoice();
  void ReleaseVoice(int voice);
  void StartOneShot(AudioSource& owner, std::shared_ptr<AudioClip> clip, float scale);
  void StopOneShots(const AudioSource& owner);
  int CountOneShots(const AudioSource& owner) const;
  VoiceParams ParamsOf(const AudioSource& source, float scale) const;
  void SetListenerObject(AudioListener* listener);
  void ClearListenerObject(AudioListener* listener);
  void PushListener();

  struct OneShot {
    AudioSource* owner = nullptr;  // null: the voice is free
    std::shared_ptr<AudioClip> clip;
    float scale = 1;
    float time = 0;
    uint64_t started = 0;
  };

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;  // switched on; each knows its index
  std::array<OneShot, kOneShotVoices> oneShots_;
  uint64_t oneShotCounter_ = 0;
  std::vector<int> freeVoices_;
  int nextVoice_ = kOneShotVoices;  // voices below this are the one-shots'
  float listenerVolume_ = 1;
  Ref<AudioListener> listener_;
};

}  // namespace engine
