/*
 * Renders sound into a float buffer, one sample at a time. Each tone or noise burst is stepped
 * over its duration plus release, shaped by its envelope and passed to Put, which adds it to what
 * is there and wraps or drops indices outside the buffer. Sources can therefore be layered in any
 * order, while the filters, Tremolo, Drive, Normalize and Fade rewrite the whole buffer in place
 * and so act only on what was added before them.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine::synth {
namespace {
constexpr double kTwoPi = 6.283185307179586;

// Band-limited step correction for saw and square (polyBLEP).
double PolyBlep(double t, double dt) {
  // t is the phase from 0 to 1 and dt the phase step per sample, so only samples within one step
  // of the wrap change. At t = 0 this gives -1, which puts the saw at 0, midway through its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

struct Xorshift {
  uint32_t s;
  // A zero state would stay zero for good, so a zero seed is swapped for a fixed nonzero one.
  explicit Xorshift(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  float Next() {  // [-1, 1]
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
  }
};

// Trapezoidal state-variable low-pass: stable at any cutoff and resonance, and sweepable.
struct Svf {
  float ic1 = 0, ic2 = 0;
  // Solves both integrators together, so the feedback needs no one-sample delay. g comes from
  // SvfCoefficient and k is the damping; the gains are worked out on each call, so the cutoff may
  // move per sample. v1 is the band-pass output, v2 the low-pass.
  float Step(float x, float g, float k) {
    float a1 = 1.0f / (1.0f + g * (g + k));
    float a2 = g * a1;
    float a3 = g * a2;
    float v3 = x - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return v2;
  }
};
float SvfCoefficient(float hz, int rate) {
  // tan grows without bound toward half the sample rate, so the cutoff stops at 0.45 of it: 19845
  // Hz at 44100.
  hz = std::clamp(hz, 10.0f, 0.45f * static_cast<float>(rate));
  return std::tan(static_cast<float>(kTwoPi / 2.0) * hz / static_cast<float>(rate));
}
}  // namespace

float NoteHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

// The attack peaks at 1. With attack 0.1, decay 0.2 and sustain 0.5, t = 0.2 gives 1 - 0.5 * 0.1 /
// 0.2 = 0.75. decayTau then scales that shape, counting from the end of the attack.
float Envelope::Level(float t, float duration) const {
  if (t < 0) return 0;
  float level;
  if (attack > 0 && t < attack) level = t / attack;
  else if (decay > 0 && t < attack + decay) level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
  else level = sustain;
  if (decayTau > 0) level *= std::exp(-std::max(0.0f, t - attack) / decayTau);
  // The recursive call below passes t equal to duration, so it cannot enter this branch again. A
  // note let go during its attack fades from the level it had reached.
  if (t > duration) {
    if (release <= 0) return 0;
    float r = (t - duration) / release;
    if (r >= 1) return 0;
    // The level the note had when it was let go, faded out.
    float held = Level(duration, duration);
    return held * (1.0f - r);
  }
  return level;
}

Buffer::Buffer(int sampleRate, float seconds, bool looping) : rate_(sampleRate), looping_(looping) {
  if (rate_ <= 0) {
    Log::Warning("synth: sample rate ", sampleRate, " is not valid, using 44100");
    rate_ = 44100;
  }
  // The negated test also catches NaN.
  if (!(seconds > 0)) {
    Log::Warning("synth: length ", seconds, " s is not valid, using 0.1 s");
    seconds = 0.1f;
  }
  data_.assign(static_cast<size_t>(std::lround(seconds * static_cast<float>(rate_))), 0.0f);
}

void Buffer::Put(long index, float value) {
  long n = static_cast<long>(data_.size());
  // The remainder keeps the index's sign: with n = 100, 250 becomes 50, but -3 stays -3 and needs
  // n added to reach 97.
  if (looping_) {
    index %= n;
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  data_[static_cast<size_t>(index)] += value;
}

void Buffer::Add(const Tone& tone) {
  const float total = tone.duration + tone.envelope.Tail();
  const long first = std::lround(tone.start * static_cast<float>(rate_));
  const long count = std::lround(total * static_cast<float>(rate_));
  const double invRate = 1.0 / rate_;
  // Phase is accumulated in cycles rather than computed from t, so sweeps and vibrato bend the
  // wave without a jump.
  double phase = 0;
  float triangle = 0;
  const bool sweep = tone.frequencyEnd > 0 && tone.frequencyEnd != tone.frequency;
  const float sweepRatio = sweep ? std::log(tone.frequencyEnd / tone.frequency) : 0.0f;
  for (long i = 0; i < count; ++i) {
    float t = static_cast<float>(i * invRate);
    float f = tone.frequency;
    // Equal times give equal pitch ratios: 440 to 880 Hz is at about 622 Hz halfway. Progress
    // stops at 1, so the release holds the final pitch.
    if (sweep) f *= std::exp(sweepRatio * std::min(1.0f, t / std::max(tone.duration, 1e-4f)));
    if (tone.vibratoDepth > 0)
      f *= std::pow(2.0f, tone.vibratoDepth / 12.0f * std::sin(static_cast<float>(kTwoPi) * tone.vibratoRate * t));
    // Staying below 0.5 keeps PolyBlep's two correction zones from overlapping.
    double dt = std::min(0.45, f * invRate);
    double v = 0;
    switch (tone.wave) {
      case Wave::Sine: v = std::sin(kTwoPi * phase); break;
      case Wave::Saw: v = 2.0 * phase - 1.0 - PolyBlep(phase, dt); break;
      case Wave::Square:
      case Wave::Pulse: {
        double width = tone.wave == Wave::Square ? 0.5 : std::clamp(static_cast<double>(tone.pulseWidth), 0.05, 0.95);
        v = phase < width ? 1.0 : -1.0;
        v += PolyBlep(phase, dt);
        // Moves the falling edge to phase 0, where PolyBlep expects a step: with width 0.25, phase
        // 0.25 becomes 1.0 and wraps to 0.
        double shifted = phase + (1.0 - width);
        shifted -= std::floor(shifted);
        v -= PolyBlep(shifted, dt);
        break;
      }
      case Wave::Triangle: {
        // Integrated band-limited square.
        double sq = phase < 0.5 ? 1.0 : -1.0;
        sq += PolyBlep(phase, dt);
        double shifted = phase + 0.5;
        shifted -= std::floor(shifted);
        sq -= PolyBlep(shifted, dt);
        // A leaky sum. Scaling by dt keeps the height about the same across pitches, and the leak
        // drains the offset left by starting at 0. It settles to roughly -0.25 to 0.25, hence the
        // factor of 4.
        triangle = static_cast<float>(dt * sq + (1.0 - dt) * triangle);
        v = triangle * 4.0;
        break;
      }
    }
    phase += f * invRate;
    phase -= std::floor(phase);
    Put(first + i, static_cast<float>(v) * tone.gain * tone.envelope.Level(t, tone.duration));
  }
}

void Buffer::Add(const Noise& noise) {
  const float total = noise.duration + noise.envelope.Tail();
  const long first = std::lround(noise.start * static_cast<float>(rate_));
  const long count = std::lround(total * static_cast<float>(rate_));
  Xorshift rng(noise.seed);
  Svf svf;
  float hpPrevIn = 0, hpPrevOut = 0;
  const float rc = 1.0f / (static_cast<float>(kTwoPi) * std::max(1.0f, noise.highPass));
  const float hpA = rc / (rc + 1.0f / static_cast<float>(rate_));
  // Damping is the inverse of resonance: 8 gives 0.125, a sharp peak, and the floor of 0.5 limits
  // it to 2.
  const float q = 1.0f / std::max(0.5f, noise.resonance);
  for (long i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate_);
    float cutoff = noise.lowPass;
    if (noise.lowPassEnd > 0)
      cutoff *= std::exp(std::log(noise.lowPassEnd / noise.lowPass) * std::min(1.0f, t / std::max(noise.duration, 1e-4f)));
    float x = rng.Next();
    float hp = hpA * (hpPrevOut + x - hpPrevIn);
    hpPrevIn = x;
    hpPrevOut = hp;
    float v = svf.Step(hp, SvfCoefficient(cutoff, rate_), q);
    Put(first + i, v * noise.gain * noise.envelope.Level(t, noise.duration));
  }
}

void Buffer::AddSteadyNoise(float gain, float lowPass, float highPass, uint32_t seed) {
  // A separate layer keeps the filters and Normalize off what the buffer already holds.
  // Normalising before the gain makes gain the layer's peak, however much the filters took away.
  Buffer layer(rate_, seconds(), looping_);
  Xorshift rng(seed);
  for (float& s : layer.data_) s = rng.Next();
  layer.HighPass(highPass);
  layer.LowPass(lowPass);
  layer.LowPass(lowPass);
  layer.Normalize(1.0f);
  for (size_t i = 0; i < data_.size(); ++i) data_[i] += layer.data_[i] * gain;
}

void Buffer::Mix(const Buffer& other, float at, float gain) {
  // Samples are taken one for one with no resampling, so both buffers need the same rate to keep
  // pitch and length.
  long first = std::lround(at * static_cast<float>(rate_));
  for (size_t i = 0; i < other.data_.size(); ++i) Put(first + static_cast<long>(i), other.data_[i] * gain);
}

void Buffer::Tremolo(float rate, float depth) {
  for (size_t i = 0; i < data_.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate_);
    // With depth 0.4 the factor moves between 0.6 and 1. A loop joins smoothly only if it holds
    // whole cycles of rate.
    data_[i] *= 1.0f - depth + depth * (0.5f + 0.5f * std::sin(static_cast<float>(kTwoPi) * rate * t));
  }
}

void Buffer::LowPass(float hz) {
  if (data_.empty()) return;
  float a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * hz / static_cast<float>(rate_));
  float y = 0;
  // A loop is filtered twice round, keeping the second pass, so its end leads into its start.
  int passes = looping_ ? 2 : 1;
  for (int p = 0; p < passes; ++p) {
    for (size_t i = 0; i < data_.size(); ++i) {
      y += a * (data_[i] - y);
      // Writing waits for the last pass, so on a loop the first pass reads unfiltered samples and
      // only warms up y.
      if (p == passes - 1) data_[i] = y;
    }
  }
}

void Buffer::HighPass(float hz) {
  if (data_.empty()) return;
  float rc = 1.0f / (static_cast<float>(kTwoPi) * std::max(1.0f, hz));
  float a = rc / (rc + 1.0f / static_cast<float>(rate_));
  float prevIn = looping_ ? data_.back() : 0.0f, prevOut = 0;
  int passes = looping_ ? 2 : 1;
  for (int p = 0; p < passes; ++p) {
    for (size_t i = 0; i < data_.size(); ++i) {
      float x = data_[i];
      float y = a * (prevOut + x - prevIn);
      prevIn = x;
      prevOut = y;
      if (p == passes - 1) data_[i] = y;
    }
  }
}

void Buffer::Drive(float drive) {
  if (!(drive > 0)) return;
  // Dividing by this keeps full scale in place: with drive 2, 1 stays 1 and 0.5 rises to about
  // 0.79.
  float norm = std::tanh(drive);
  for (float& s : data_) s = std::tanh(drive * s) / norm;
}

void Buffer::Normalize(float peak) {
  float m = 0;
  for (float s : data_) m = std::max(m, std::fabs(s));
  if (m <= 0) return;
  float k = peak / m;
  for (float& s : data_) s *= k;
}

void Buffer::Fade(float in, float out) {
  long n = static_cast<long>(data_.size());
  long fi = std::min(n, std::lround(in * static_cast<float>(rate_)));
  long fo = std::min(n, std::lround(out * static_cast<float>(rate_)));
  for (long i = 0; i < fi; ++i) data_[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fi);
  // Counts back from the end, so the last sample becomes 0. Where the two fades overlap, their
  // factors multiply.
  for (long i = 0; i < fo; ++i) data_[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(fo);
}

Buffer Buffer::Folded(float loopSeconds, float crossfadeSeconds) const {
  Buffer out(rate_, loopSeconds, true);
  size_t n = out.data_.size();
  // The crossfade can use only what the buffer holds past the loop's end; a source no longer than
  // the loop gets none.
  size_t x = std::min(static_cast<size_t>(std::lround(crossfadeSeconds * static_cast<float>(rate_))),
                      data_.size() > n ? data_.size() - n : 0);
  for (size_t i = 0; i < n; ++i) out.data_[i] = i < data_.size() ? data_[i] : 0.0f;
  // What runs past the loop fades into its start, so the end leads on into the beginning.
  for (size_t i = 0; i < x; ++i) {
    // At i = 0 the output is data_[n], the sample that followed the loop's last one in the source;
    // the weight then shifts to the start's own samples.
    float w = static_cast<float>(i) / static_cast<float>(x);
    out.data_[i] = data_[i] * w + data_[n + i] * (1.0f - w);
  }
  return out;
}

std::shared_ptr<AudioClip> Buffer::ToClip(std::string name) const {
  return AudioClip::FromFloats(std::move(name), rate_, data_);
}

}  // namespace engine::synth
