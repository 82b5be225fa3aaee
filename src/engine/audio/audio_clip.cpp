/*
 * Turns raw samples into clips that carry a length in seconds and a process-unique serial, and
 * reports that serial through one global hook when a clip dies.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextSerial{1};
detail::ClipReleaseHook g_releaseHook = nullptr;
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)), serial_(g_nextSerial++) {
  if (sampleRate_ <= 0) {
    Log::Warning("audio clip '", name_, "': sample rate ", sampleRate_, " is not valid, using 44100");
    sampleRate_ = 44100;
  }
  // One channel, so samples over rate is seconds: 22050 at 44100 give 0.5.
  length_ = static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

AudioClip::~AudioClip() {
  if (g_releaseHook) g_releaseHook(serial_);
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int sampleRate, const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    float v = samples[i];
    // A NaN would pass through the clamp, so it becomes silence first; an infinity does too.
    if (!std::isfinite(v)) v = 0;
    v = std::clamp(v, -1.0f, 1.0f);
    // Scaling by 32767 keeps 1.0 inside int16_t.
    pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(pcm));
}

namespace detail {
void SetClipReleaseHook(ClipReleaseHook hook) { g_releaseHook = hook; }
}  // namespace detail

}  // namespace engine
