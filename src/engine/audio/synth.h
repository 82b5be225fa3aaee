#pragma once
// A small synthesiser for making clips in code: band-limited oscillators with pitch sweeps and
// vibrato, filtered noise, envelopes, simple filters and mixing, written into a float buffer that
// becomes an AudioClip. A looping buffer wraps whatever runs past its end round to its start, so a
// loop joins without a click as long as its steady parts repeat within its length (whole numbers
// of cycles: for a 1 s loop, whole-hertz frequencies).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw, Pulse };

// Attack, decay to the sustain level, hold to the end of the note, release after it. Times in
// seconds; the release runs past the note's duration.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.05f;
  // Exponential decay (time constant, seconds) applied over the whole note instead of a flat hold;
  // 0 for none. Plucks and bells.
  float decayTau = 0.0f;
  float Level(float t, float duration) const;
  float Tail() const { return release; }
};

struct Tone {
  float start = 0;
  float duration = 0.1f;
  float frequency = 440;
  float frequencyEnd = 0;  // > 0: an exponential sweep to this by the end of the note
  Wave wave = Wave::Sine;
  float gain = 0.5f;
  Envelope envelope;
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
  float pulseWidth = 0.25f;
};

struct Noise {
  float start = 0;
  float duration = 0.1f;
  float gain = 0.5f;
  Envelope envelope;
  // Band of the noise: a resonant low-pass swept from `lowPass` to `lowPassEnd` (if > 0) and a
  // one-pole high-pass.
  float lowPass = 8000;
  float lowPassEnd = 0;
  float highPass = 20;
  float resonance = 0.7f;  // 0.5 flat .. 8 sharp
  uint32_t seed = 1;
};

class Buffer {
 public:
  Buffer(int sampleRate, float seconds, bool looping);

  int sampleRate() const { return rate_; }
  size_t size() const { return data_.size(); }
  float seconds() const { return static_cast<float>(data_.size()) / static_cast<float>(rate_); }
  bool looping() const { return looping_; }
  std::vector<float>& data() { return data_; }
  const std::vector<float>& data() const { return data_; }

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Steady noise over the whole buffer, filtered round the loop so that it joins.
  void AddSteadyNoise(float gain, float lowPass, float highPass, uint32_t seed);
  // Another buffer's samples from `at` seconds, scaled.
  void Mix(const Buffer& other, float at, float gain);
  // Multiplies by 1 - depth + depth * (0.5 + 0.5 sin(2 pi rate t)).
  void Tremolo(float rate, float depth);
  // Whole-buffer filters; on a looping buffer they run round the loop.
  void LowPass(float hz);
  void HighPass(float hz);
  // Soft saturation: tanh(drive x) / tanh(drive).
  void Drive(float drive);
  // Scales so the loudest sample is `peak`.
  void Normalize(float peak);
  // Linear fade-in and fade-out of the given lengths (one-shots: no click at either end).
  void Fade(float in, float out);

  // A loop of `loopSeconds` from a longer buffer: the part past the loop's end is cross-faded into
  // its start over `crossfadeSeconds`, so sounds that do not repeat exactly still join smoothly.
  Buffer Folded(float loopSeconds, float crossfadeSeconds) const;

  std::shared_ptr<AudioClip> ToClip(std::string name) const;

 private:
  void Put(long index, float value);
  int rate_;
  bool looping_;
  std::vector<float> data_;
};

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midiNote);

}  // namespace engine::synth
