#pragma once
// A sound held in memory: mono 16-bit PCM at a given sample rate. Clips are shared (content hands
// out std::shared_ptr<AudioClip>) and never change once made, so a back end may upload them once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A bad sample rate is replaced by 44100 with a log line.
  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Floats in [-1, 1] (anything outside is clipped) to 16-bit samples.
  static std::shared_ptr<AudioClip> FromFloats(std::string name, int sampleRate, const std::vector<float>& samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return 1; }
  size_t frameCount() const { return samples_.size(); }
  // Seconds.
  float length() const { return length_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  // Unique for the life of the process, so back ends can key their caches by it.
  uint64_t serial() const { return serial_; }

 private:
  std::string name_;
  int sampleRate_;
  std::vector<int16_t> samples_;
  float length_;
  uint64_t serial_;
};

namespace detail {
// A back end that uploads clips hears of each clip's end here, so it can free its copy.
using ClipReleaseHook = void (*)(uint64_t serial);
void SetClipReleaseHook(ClipReleaseHook hook);
}  // namespace detail

}  // namespace engine
