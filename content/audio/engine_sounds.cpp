// Engines and other running machinery: loops at a second or two that cross-fade into themselves,
// and the one-shots of an engine dying.
#include "content/audio/sounds.h"
#include "engine/audio/audio_clip.h"

namespace content::audio::sounds {
using namespace engine::synth;

namespace {
// A combustion engine: a saw at the firing rate over a square an octave down, a pulse for the
// valve rattle, hiss, and a lumpy tremolo; closed and darkened by the low-pass.
Buffer Combustion(float firingHz, float lowPass, float lump, float seconds, uint32_t seed) {
  Buffer b(kRate, seconds, false);
  Tone saw;
  saw.duration = seconds;
  saw.frequency = firingHz;
  saw.wave = Wave::Saw;
  saw.gain = 0.5f;
  saw.envelope = Held(0, 0);
  b.Add(saw);
  Tone sub = saw;
  sub.frequency = firingHz / 2;
  sub.wave = Wave::Square;
  sub.gain = 0.3f;
  b.Add(sub);
  Tone rattle = saw;
  rattle.frequency = firingHz * 2;
  rattle.wave = Wave::Pulse;
  rattle.pulseWidth = 0.2f;
  rattle.gain = 0.12f;
  b.Add(rattle);
  b.LowPass(lowPass);
  b.LowPass(lowPass * 1.5f);
  b.AddSteadyNoise(0.05f, 2500, 300, seed);
  b.Tremolo(lump, 0.25f);
  b.Drive(1.5f);
  return b;
}

Clip Loop(Buffer b, float seconds, float peak, const char* name) {
  Buffer loop = b.Folded(seconds, 0.15f);
  loop.Normalize(peak);
  return loop.ToClip(name);
}
}  // namespace

Clip EngineLoop(int revs) {
  const float firing[3] = {38, 62, 96};
  const float lowPass[3] = {500, 800, 1300};
  const float lump[3] = {6, 9, 13};
  const char* names[3] = {"engine_low", "engine_med", "engine_high"};
  int r = revs < 0 ? 0 : revs > 2 ? 2 : revs;
  return Loop(Combustion(firing[r], lowPass[r], lump[r], 1.15f, 140u + static_cast<uint32_t>(r)), 1.0f, 0.8f, names[r]);
}

Clip TrafficEngine() {
  // Raspier and higher than the player's engine, so passing cars stand out from it.
  Buffer b = Combustion(74, 1400, 11, 1.15f, 150);
  b.AddSteadyNoise(0.08f, 5000, 1200, 151);
  b.Drive(2.5f);
  return Loop(b, 1.0f, 0.7f, "traffic_engine");
}

Clip EngineDown() {
  // The engine winds down and sputters out.
  Buffer b(kRate, 1.7f, false);
  Tone saw;
  saw.duration = 1.5f;
  saw.frequency = 85;
  saw.frequencyEnd = 22;
  saw.wave = Wave::Saw;
  saw.gain = 0.6f;
  saw.envelope = Pluck(0.6f, 0.005f, 0.15f);
  b.Add(saw);
  Tone sub = saw;
  sub.frequency = 42;
  sub.frequencyEnd = 11;
  sub.wave = Wave::Square;
  sub.gain = 0.3f;
  b.Add(sub);
  b.LowPass(700);
  b.Tremolo(7, 0.6f);
  b.Fade(0.003f, 0.3f);
  b.Normalize(0.8f);
  return b.ToClip("engine_down");
}

Clip EngineOutOfFuel() {
  // Coughs, weaker each time, then a slow whirr to nothing.
  Buffer b(kRate, 2.1f, false);
  const float coughs[][2] = {{0.0f, 1.0f}, {0.35f, 0.8f}, {0.62f, 0.6f}, {0.97f, 0.45f}};
  uint32_t seed = 160;
  for (auto& c : coughs) {
    Noise n;
    n.start = c[0];
    n.duration = 0.12f;
    n.gain = 0.5f * c[1];
    n.lowPass = 1200;
    n.highPass = 80;
    n.envelope = Pluck(0.05f, 0.004f, 0.03f);
    n.seed = seed++;
    b.Add(n);
    Thump(b, c[0], 90, 50, 0.14f, 0.7f * c[1]);
  }
  Tone whirr;
  whirr.start = 1.0f;
  whirr.duration = 0.9f;
  whirr.frequency = 60;
  whirr.frequencyEnd = 18;
  whirr.wave = Wave::Saw;
  whirr.gain = 0.3f;
  whirr.envelope = Pluck(0.35f, 0.05f, 0.15f);
  b.Add(whirr);
  b.LowPass(900);
  b.Fade(0.003f, 0.2f);
  b.Normalize(0.8f);
  return b.ToClip("engine_out_of_fuel");
}

Clip FuelWarning() {
  // Two short beeps a second: a whole-second loop with the beeps inside it.
  Buffer b(kRate, 1.0f, true);
  for (float at : {0.0f, 0.18f}) {
    Tone t;
    t.start = at;
    t.duration = 0.09f;
    t.frequency = NoteHz(83);  // B5
    t.gain = 0.5f;
    t.envelope = Held(0.005f, 0.02f);
    b.Add(t);
    Tone edge = t;
    edge.frequency *= 2;
    edge.wave = Wave::Triangle;
    edge.gain = 0.08f;
    b.Add(edge);
  }
  b.Normalize(0.6f);
  return b.ToClip("fuel_warning");
}

Clip ElectricHum() {
  // Mains-like hum with a motor whine; the engine mixer pitches it three ways.
  Buffer b(kRate, 1.0f, true);
  const float parts[][2] = {{120, 0.5f}, {240, 0.25f}, {720, 0.08f}, {1440, 0.05f}};
  for (auto& p : parts) {
    Tone t;
    t.duration = 1.0f;
    t.frequency = p[0];
    t.gain = p[1];
    t.envelope = Held(0, 0);
    b.Add(t);
  }
  b.AddSteadyNoise(0.02f, 6000, 2000, 170);
  b.Tremolo(3, 0.1f);
  b.Normalize(0.6f);
  return b.ToClip("electric_hum");
}

Clip Siren() {
  // A wail up and down every two seconds.
  Buffer b(kRate, 2.3f, false);
  for (auto [wave, gain] : {std::pair{Wave::Sine, 0.5f}, std::pair{Wave::Triangle, 0.15f}}) {
    Tone t;
    t.duration = 2.3f;
    t.frequency = 760;
    t.wave = wave;
    t.gain = gain;
    t.envelope = Held(0, 0);
    t.vibratoRate = 0.5f;
    t.vibratoDepth = 6.0f;
    b.Add(t);
  }
  return Loop(b, 2.0f, 0.6f, "siren");
}

}  // namespace content::audio::sounds
