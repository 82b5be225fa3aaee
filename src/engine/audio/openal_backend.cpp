// OpenAL Soft back end. The device and context belong to the process (opened once, on the first
// sound); each audio system makes its own AL sources and frees them when it goes. Clips are
// uploaded to AL buffers on first use and freed when the clip itself goes.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The process's one device and context, with the clip buffers shared by all back ends. Once
// opening has been tried, either both pointers are set or both are null.
struct Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Set before the attempt, so a failure is final and later callers get the stored error.
  bool tried = false;
  std::string error;
  std::unordered_map<uint64_t, ALuint> buffers;

  ~Device() {
    // Clips that die after this object must not reach the destroyed map through the hook.
    detail::SetClipReleaseHook(nullptr);
    if (!context) return;
    // Buffers go while the context is still current, since AL calls need one.
    for (auto& [serial, buffer] : buffers) alDeleteBuffers(1, &buffer);
    buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }
};

Device& TheDevice() {
  static Device d;
  return d;
}

void ReleaseBuffer(uint64_t serial) {
  Device& d = TheDevice();
  auto it = d.buffers.find(serial);
  if (it == d.buffers.end()) return;
  alDeleteBuffers(1, &it->second);
  d.buffers.erase(it);
}

bool OpenDevice(std::string* whyNot) {
  Device& d = TheDevice();
  if (!d.tried) {
    d.tried = true;
    d.device = alcOpenDevice(nullptr);
    if (!d.device) {
      d.error = "no sound device could be opened";
    } else {
      d.context = alcCreateContext(d.device, nullptr);
      if (!d.context || !alcMakeContextCurrent(d.context)) {
        d.error = "the sound device refused a context";
        if (d.context) alcDestroyContext(d.context);
        d.context = nullptr;
        alcCloseDevice(d.device);
        d.device = nullptr;
      } else {
        // Past the minimum distance, gain is minimum over distance: with a minimum of 1, a sound 4
        // away plays at 0.25. Beyond the maximum it stops fading but does not fall silent.
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        // Installed only with a working context, as ReleaseBuffer makes AL calls.
        detail::SetClipReleaseHook(&ReleaseBuffer);
      }
    }
  }
  if (!d.context && whyNot) *whyNot = d.error;
  return d.context != nullptr;
}

ALuint BufferFor(const AudioClip& clip) {
  Device& d = TheDevice();
  auto it = d.buffers.find(clip.serial());
  if (it != d.buffers.end()) return it->second;
  // Clears any older error, so the check below speaks for this upload alone.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, clip.samples().data(),
               static_cast<ALsizei>(clip.samples().size() * sizeof(int16_t)), clip.sampleRate());
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("audio: clip '", clip.name(), "' could not be uploaded to the sound device");
    if (buffer) alDeleteBuffers(1, &buffer);
    // AL's null buffer. It is not cached, so the next start tries again.
    return 0;
  }
  d.buffers.emplace(clip.serial(), buffer);
  return buffer;
}

// Our frame has z forward with x right (left-handed); OpenAL's is right-handed.
void ToAl(const Vec3& v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  // Flipping one axis changes the handedness: (1, 2, 3) becomes (1, 2, -3).
  out[2] = -v.z;
}

class OpenAlBackend final : public AudioBackend {
 public:
  ~OpenAlBackend() override {
    for (Voice& v : voices_) {
      if (!v.made) continue;
      alSourceStop(v.source);
      alSourcei(v.source, AL_BUFFER, 0);
      alDeleteSources(1, &v.source);
    }
  }

  const char* name() const override { return "openal"; }

  void VoiceStart(int id, const AudioClip& clip, float offset, bool loop, const VoiceParams& params) override {
    Voice* v = Get(id);
    if (!v) return;
    ALuint buffer = BufferFor(clip);
    // AL refuses a new buffer on a source that is playing or paused, so it is stopped first.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    // The voice stays silent with no buffer, while the system still counts the clip's time.
    if (!buffer) return;
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Forces Apply to send every setting, whatever this voice played before.
    v->valid = false;
    Apply(*v, params);
    // A stopped source keeps the offset for its next play, so the start needs no seek.
    alSourcef(v->source, AL_SEC_OFFSET, offset);
    alSourcePlay(v->source);
  }

  void VoiceStop(int id) override {
    if (Voice* v = Find(id)) {
      alSourceStop(v->source);
      alSourcei(v->source, AL_BUFFER, 0);  // lets the clip's buffer be freed
    }
  }

  void VoicePause(int id, bool paused) override {
    if (Voice* v = Find(id)) {
      // Play resumes a paused source where it was, but would restart one already playing;
      // AudioSource calls this only on a real change.
      if (paused) alSourcePause(v->source);
      else alSourcePlay(v->source);
    }
  }

  void VoiceSeek(int id, float offset) override {
    if (Voice* v = Find(id)) alSourcef(v->source, AL_SEC_OFFSET, offset);
  }

  void VoiceLoop(int id, bool loop) override {
    if (Voice* v = Find(id)) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }

  void VoiceUpdate(int id, const VoiceParams& params) override {
    if (Voice* v = Find(id)) Apply(*v, params);
  }

  bool Inspect(int id, VoiceReport& out) override {
    Voice* v = Find(id);
    // False for a voice that was never started or got no AL source.
    if (!v) return false;
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    out.sounding = state == AL_PLAYING;
    alGetSourcef(v->source, AL_SEC_OFFSET, &out.offset);
    alGetSourcef(v->source, AL_GAIN, &out.gain);
    alGetSourcef(v->source, AL_PITCH, &out.pitch);
    return true;
  }

  void SetListener(const ListenerParams& p) override {
    alListenerf(AL_GAIN, std::max(0.0f, p.volume));
    ALfloat pos[3];
    ToAl(p.position, pos);
    alListenerfv(AL_POSITION, pos);
    ALfloat orientation[6];
    ToAl(p.forward, orientation);
    ToAl(p.up, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
  }

 private:
  struct Voice {
    ALuint source = 0;
    bool made = false;
    bool valid = false;  // `last` holds what the AL source has
    VoiceParams last;
  };

  // Looks up without creating, so a stop or update for a voice that never started is ignored.
  Voice* Find(int id) {
    if (id < 0 || static_cast<size_t>(id) >= voices_.size() || !voices_[static_cast<size_t>(id)].made) return nullptr;
    return &voices_[static_cast<size_t>(id)];
  }

  // Makes the AL source on first use. Growing the list may move its entries, so a returned pointer
  // holds only until the next Get.
  Voice* Get(int id) {
    if (id < 0) return nullptr;
    if (static_cast<size_t>(id) >= voices_.size()) voices_.resize(static_cast<size_t>(id) + 1);
    Voice& v = voices_[static_cast<size_t>(id)];
    if (!v.made) {
      alGetError();
      alGenSources(1, &v.source);
      if (alGetError() != AL_NO_ERROR) {
        if (!warnedOutOfSources_) Log::Warning("audio: the sound device has no more voices; some sounds stay silent");
        warnedOutOfSources_ = true;
        // `made` stays false, so a later start on this voice tries again.
        return nullptr;
      }
      v.made = true;
    }
    return &v;
  }

  // Sends only what differs from the last call, or everything when `valid` is false.
  void Apply(Voice& v, const VoiceParams& p) {
    bool all = !v.valid;
    if (all || p.gain != v.last.gain) alSourcef(v.source, AL_GAIN, std::max(0.0f, p.gain));
    if (all || p.pitch != v.last.pitch) alSourcef(v.source, AL_PITCH, std::max(0.0f, p.pitch));
    if (all || p.positional != v.last.positional) {
      // Flat sounds sit at the listener itself, so neither distance nor direction changes them.
      alSourcei(v.source, AL_SOURCE_RELATIVE, p.positional ? AL_FALSE : AL_TRUE);
      if (!p.positional) alSource3f(v.source, AL_POSITION, 0, 0, 0);
    }
    // A switch from flat to positional must send the position even if it equals the stored one,
    // because AL's was zeroed.
    if (p.positional && (all || !v.last.positional || p.position != v.last.position)) {
      ALfloat pos[3];
      ToAl(p.position, pos);
      alSourcefv(v.source, AL_POSITION, pos);
    }
    if (all || p.minDistance != v.last.minDistance) alSourcef(v.source, AL_REFERENCE_DISTANCE, p.minDistance);
    if (all || p.maxDistance != v.last.maxDistance) alSourcef(v.source, AL_MAX_DISTANCE, p.maxDistance);
    v.last = p;
    v.valid = true;
  }

  std::vector<Voice> voices_;
  bool warnedOutOfSources_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateOpenAlBackend(std::string* whyNot) {
  // A null result sends the system to its silent back end.
  if (!OpenDevice(whyNot)) return nullptr;
  return std::make_unique<OpenAlBackend>();
}

}  // namespace engine
