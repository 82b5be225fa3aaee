// One-shot effects and the skid loop: short, each with its own colour, all fading in and out so
// nothing clicks.
#include <array>

#include "content/audio/sounds.h"
#include "engine/audio/audio_clip.h"

namespace content::audio::sounds {
using namespace engine::synth;

// Sets only attack, decayTau and release, so sustain and decay keep Envelope's own defaults. Tau
// is in seconds and does not follow the note, so callers scale it to the length themselves, as
// Bell and Thump do with 0.35 of it.
Envelope Pluck(float tau, float attack, float release) {
  Envelope e;
  e.attack = attack;
  e.decayTau = tau;
  e.release = release;
  return e;
}

// The counterpart of Pluck for steady sounds: it leaves decayTau and decay alone. A caller that
// wants a fall from the attack to the sustain level sets decay on the result, as GameOver does.
Envelope Held(float attack, float release, float sustain) {
  Envelope e;
  e.attack = attack;
  e.release = release;
  e.sustain = sustain;
  return e;
}

void Bell(Buffer& b, float start, float midi, float length, float gain) {
  const float partials[][3] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 0.5f}, {3.0f, 0.12f, 0.3f}, {4.2f, 0.06f, 0.2f}};
  for (auto& p : partials) {
    Tone t;
    t.start = start;
    t.duration = length;
    t.frequency = NoteHz(midi) * p[0];
    t.gain = gain * p[1];
    t.envelope = Pluck(length * 0.35f * p[2], 0.002f, 0.05f);
    b.Add(t);
  }
}

// The engine and music clips use this too, for coughs, kick and snare, so a change to the envelope
// here is heard well beyond the effects.
void Thump(Buffer& b, float start, float fromHz, float toHz, float length, float gain) {
  Tone t;
  t.start = start;
  t.duration = length;
  t.frequency = fromHz;
  t.frequencyEnd = toHz;
  t.gain = gain;
  t.envelope = Pluck(length * 0.35f, 0.002f, 0.03f);
  b.Add(t);
}

namespace {
// lowPass comes before highPass, and both are plain floats, so a swap would compile. Fields not
// covered here, such as lowPassEnd, are set on the returned Noise before it is added. Callers give
// bursts layered in one clip different seeds.
Noise Burst(float start, float duration, float gain, float lowPass, float highPass, float tau, uint32_t seed) {
  Noise n;
  n.start = start;
  n.duration = duration;
  n.gain = gain;
  n.lowPass = lowPass;
  n.highPass = highPass;
  n.envelope = Pluck(tau, 0.001f, 0.02f);
  n.seed = seed;
  return n;
}

// Call this last: LowPass and Drive change the level, so a peak set before them would not hold.
// The fade comes before Normalize so that the peak is measured on what the fade leaves. Loops must
// not come through here, as faded ends would be heard as a dip on every pass.
Clip Finish(Buffer& b, const char* name, float peak) {
  b.Fade(0.002f, 0.03f);
  b.Normalize(peak);
  return b.ToClip(name);
}
}  // namespace

Clip Skid() {
  // Rubber squeal over road hiss, a second long, cross-faded into a loop.
  Buffer b(kRate, 1.25f, false);
  b.AddSteadyNoise(0.25f, 3200, 700, 11);
  for (auto [hz, gain] : {std::pair{1150.0f, 0.3f}, std::pair{1730.0f, 0.12f}, std::pair{2310.0f, 0.05f}}) {
    Tone t;
    t.duration = 1.25f;
    t.frequency = hz;
    t.gain = gain;
    // No attack and no release, so the squeal is level right up to the ends that get cross-faded.
    t.envelope = Held(0.0f, 0.0f);
    t.vibratoRate = 5.0f;
    t.vibratoDepth = 0.35f;
    b.Add(t);
  }
  b.Tremolo(11, 0.3f);
  // One second of loop plus 0.2 s of overlap takes 1.2 s of sound, which the 1.25 s buffer covers.
  // Normalize follows because the overlap alters the level.
  Buffer loop = b.Folded(1.0f, 0.2f);
  loop.Normalize(0.7f);
  return loop.ToClip("skid");
}

Clip Level() {
  Buffer b(kRate, 0.14f, false);
  Tone t;
  t.duration = 0.05f;
  t.frequency = NoteHz(91);  // G6
  t.wave = Wave::Square;
  t.gain = 0.3f;
  t.envelope = Pluck(0.03f);
  b.Add(t);
  // MIDI 98 is a fifth above the square's 91, and the bell outlasts that 0.05 s blip.
  Bell(b, 0.0f, 98, 0.1f, 0.25f);
  b.LowPass(6000);
  return Finish(b, "level", 0.7f);
}

Clip Coin(int variant) {
  // Two quick notes a fourth apart, each variant in its own key.
  const float notes[3][2] = {{83, 88}, {84, 91}, {81, 86}};
  const float* n = notes[variant % 3];
  Buffer b(kRate, 0.5f, false);
  Bell(b, 0.0f, n[0], 0.08f, 0.5f);
  // Starts 10 ms before the first note's 0.08 s are up, so there is no gap, and ends at 0.45 s,
  // inside the buffer.
  Bell(b, 0.07f, n[1], 0.38f, 0.6f);
  return Finish(b, variant == 0 ? "coin0" : variant == 1 ? "coin1" : "coin2", 0.75f);
}

Clip Coins() {
  Buffer b(kRate, 0.7f, false);
  const float run[] = {76, 79, 83, 88, 91, 95};
  // Notes of 0.28 s start 0.055 s apart, so they pile up: the sixth enters at 0.275 s, just before
  // the first ends. Finish brings the sum back to its peak.
  for (int i = 0; i < 6; ++i) Bell(b, 0.055f * static_cast<float>(i), run[i], 0.28f, 0.45f);
  b.Add(Burst(0.0f, 0.4f, 0.05f, 14000, 6000, 0.15f, 5));
  return Finish(b, "coins", 0.8f);
}

Clip Gas() {
  // Four glugs rising, then a bright chime.
  Buffer b(kRate, 0.95f, false);
  for (int i = 0; i < 4; ++i) {
    Tone g;
    g.start = 0.1f * static_cast<float>(i);
    g.duration = 0.07f;
    // Start pitches run 180, 220, 260, 300 Hz, and each glug slides up to 2.3 times its own start,
    // the first to 414 Hz. The last one ends at 0.37 s, ahead of the chime at 0.42 s.
    g.frequency = 180.0f + 40.0f * static_cast<float>(i);
    g.frequencyEnd = g.frequency * 2.3f;
    g.gain = 0.5f;
    g.envelope = Pluck(0.03f, 0.004f, 0.02f);
    b.Add(g);
  }
  Bell(b, 0.42f, 84, 0.45f, 0.35f);
  Bell(b, 0.42f, 88, 0.45f, 0.3f);
  return Finish(b, "gas", 0.8f);
}

Clip Power() {
  Buffer b(kRate, 0.75f, false);
  const float run[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    Tone t;
    t.start = 0.07f * static_cast<float>(i);
    t.duration = 0.08f;
    t.frequency = NoteHz(run[i]);
    t.wave = Wave::Square;
    t.gain = 0.22f;
    t.envelope = Pluck(0.09f, 0.002f, 0.05f);
    b.Add(t);
  }
  // Enters as the last square note, begun at 0.28 s, is ending, and tops the run an octave above
  // its 84.
  Bell(b, 0.35f, 96, 0.35f, 0.2f);
  b.LowPass(5000);
  return Finish(b, "power", 0.8f);
}

Clip Rocket() {
  // A whoosh that opens up, under a rising tone.
  Buffer b(kRate, 1.5f, false);
  Noise n;
  n.duration = 1.1f;
  n.gain = 0.8f;
  n.lowPass = 350;
  // The cutoff climbs from 350 to 6000 Hz over the noise's 1.1 s, which is what makes the whoosh
  // open up.
  n.lowPassEnd = 6000;
  n.highPass = 120;
  n.resonance = 2.0f;
  n.envelope = Held(0.35f, 0.35f);
  n.seed = 21;
  b.Add(n);
  Tone t;
  t.duration = 1.1f;
  t.frequency = 160;
  t.frequencyEnd = 900;
  t.wave = Wave::Saw;
  t.gain = 0.12f;
  t.envelope = Held(0.3f, 0.3f);
  b.Add(t);
  return Finish(b, "rocket", 0.85f);
}

Clip Crash(bool traffic) {
  // Impact, crunch and a ring of bent metal; traffic cars crash a little shorter and lower.
  float len = traffic ? 0.8f : 1.1f;
  Buffer b(kRate, len, false);
  uint32_t seed = traffic ? 41u : 31u;
  Noise hitNoise = Burst(0.0f, 0.6f, 0.9f, 4500, 60, 0.18f, seed);
  // The opposite sweep to Rocket's: the impact starts bright and closes down to 500 Hz as it dies.
  hitNoise.lowPassEnd = 500;
  b.Add(hitNoise);
  b.Add(Burst(0.11f, 0.3f, 0.5f, 3000, 300, 0.09f, seed + 1));
  Thump(b, 0.0f, traffic ? 80.0f : 95.0f, 36, 0.5f, 0.9f);
  const float metal[][2] = {{523, 0.3f}, {1187, 0.2f}, {1791, 0.14f}, {2403, 0.08f}};
  for (auto& m : metal) {
    Tone t;
    t.duration = len * 0.6f;
    t.frequency = m[0] * (traffic ? 0.85f : 1.0f);
    t.gain = m[1];
    // Tau is 150 divided by the partial's frequency, so high partials die first: about 0.29 s at
    // 523 Hz, 0.06 s at 2403 Hz. It uses the table's frequency, so the lower traffic ring keeps
    // the same decay times.
    t.envelope = Pluck(0.25f * 600.0f / m[0], 0.002f, 0.1f);
    b.Add(t);
  }
  b.Drive(1.5f);
  return Finish(b, traffic ? "traffic_crash" : "crash", 0.95f);
}

Clip Explosion() {
  Buffer b(kRate, 2.0f, false);
  Noise boom = Burst(0.0f, 1.6f, 1.0f, 1600, 30, 0.45f, 51);
  boom.lowPassEnd = 120;
  b.Add(boom);
  Thump(b, 0.0f, 60, 26, 1.3f, 1.0f);
  // Crackle: a few short bright bursts after the blast.
  const float crackle[] = {0.08f, 0.19f, 0.27f, 0.41f, 0.55f, 0.72f};
  // Gains step down from 0.25 to 0.10, and the seeds run from 60 to 65, clear of the boom's 51.
  for (int i = 0; i < 6; ++i)
    b.Add(Burst(crackle[i], 0.03f, 0.25f - 0.03f * static_cast<float>(i), 9000, 2000, 0.01f, 60u + static_cast<uint32_t>(i)));
  b.Drive(1.8f);
  return Finish(b, "explosion", 0.95f);
}

Clip Bump() {
  Buffer b(kRate, 0.3f, false);
  Thump(b, 0.0f, 115, 55, 0.2f, 1.0f);
  b.Add(Burst(0.0f, 0.08f, 0.4f, 900, 60, 0.03f, 71));
  return Finish(b, "bump", 0.85f);
}

Clip Hit() {
  Buffer b(kRate, 0.3f, false);
  b.Add(Burst(0.0f, 0.14f, 0.8f, 3500, 400, 0.04f, 81));
  // A 20 ms bright tick over the body of the hit, to sharpen its front edge.
  b.Add(Burst(0.0f, 0.02f, 0.5f, 12000, 3000, 0.006f, 82));
  Thump(b, 0.0f, 190, 80, 0.16f, 0.7f);
  return Finish(b, "hit", 0.9f);
}

Clip GameOver() {
  // Down a major triad, the last note held with a little vibrato.
  Buffer b(kRate, 1.3f, false);
  const float tune[][3] = {{0.0f, 0.17f, 67}, {0.2f, 0.17f, 64}, {0.4f, 0.6f, 60}};
  for (auto& n : tune) {
    for (auto wave : {Wave::Triangle, Wave::Square}) {
      Tone t;
      t.start = n[0];
      t.duration = n[1];
      t.frequency = NoteHz(n[2]);
      t.wave = wave;
      t.gain = wave == Wave::Square ? 0.08f : 0.4f;
      t.envelope = Held(0.01f, 0.25f, 0.8f);
      t.envelope.decay = 0.1f;
      // Only the 0.6 s last note passes this test, so the two short ones stay without vibrato.
      if (n[1] > 0.3f) {
        t.vibratoRate = 5;
        t.vibratoDepth = 0.2f;
      }
      b.Add(t);
    }
  }
  b.LowPass(3000);
  return Finish(b, "game_over", 0.8f);
}

Clip Horn(bool truck) {
  // Two saws a third apart: a car's beep, or a lower, longer truck horn.
  float len = truck ? 0.8f : 0.42f;
  Buffer b(kRate, len + 0.1f, false);
  // Both branches name std::array because a conditional expression cannot choose between bare
  // braced lists.
  for (float hz : truck ? std::array<float, 2>{185, 233} : std::array<float, 2>{415, 523}) {
    Tone t;
    t.duration = len;
    t.frequency = hz;
    t.wave = Wave::Saw;
    t.gain = 0.35f;
    t.envelope = Held(0.02f, 0.06f);
    b.Add(t);
  }
  b.LowPass(truck ? 1400.0f : 2400.0f);
  b.Drive(2.0f);
  return Finish(b, truck ? "truck_horn" : "horn", 0.85f);
}

Clip Stamp(int variant) {
  // A rubber stamp: a dull thud, a paper slap, a knock of wood.
  Buffer b(kRate, 0.3f, false);
  // Pitch, seed and clip name all follow this one flag, so sound and name stay matched.
  bool low = variant % 2 == 1;
  Thump(b, 0.0f, low ? 120.0f : 145.0f, low ? 50.0f : 62.0f, 0.14f, 0.9f);
  b.Add(Burst(0.0f, 0.06f, 0.5f, low ? 1800.0f : 2600.0f, 200, 0.02f, low ? 91u : 92u));
  Tone knock;
  knock.duration = 0.05f;
  knock.frequency = low ? 560.0f : 720.0f;
  knock.wave = Wave::Triangle;
  knock.gain = 0.3f;
  knock.envelope = Pluck(0.015f);
  b.Add(knock);
  return Finish(b, low ? "stamp1" : "stamp0", 0.85f);
}

Clip Brake(int variant) {
  const float hz[3] = {2100, 2900, 1600};
  const float len[3] = {0.45f, 0.6f, 0.35f};
  int v = variant % 3;
  Buffer b(kRate, len[v] + 0.2f, false);
  Tone t;
  t.duration = len[v];
  t.frequency = hz[v];
  t.gain = 0.35f;
  t.envelope = Held(0.04f, 0.15f);
  t.vibratoRate = 7;
  t.vibratoDepth = 0.25f;
  b.Add(t);
  // Copied once the main tone is complete, so the overtone shares its length, envelope and vibrato
  // and the two waver together. Only pitch and gain differ: 2100 Hz gets 3150 Hz above it.
  Tone overtone = t;
  overtone.frequency = hz[v] * 1.5f;
  overtone.gain = 0.08f;
  b.Add(overtone);
  Noise n = Burst(0.0f, len[v], 0.12f, 5000, 1500, 10.0f, 100u + static_cast<uint32_t>(v));
  // Replaces the plucked envelope that Burst set, so the hiss lasts as long as the squeal; the tau
  // of 10 passed above has no effect.
  n.envelope = Held(0.05f, 0.15f);
  b.Add(n);
  return Finish(b, v == 0 ? "brake0" : v == 1 ? "brake1" : "brake2", 0.6f);
}

Clip Shutter() {
  Buffer b(kRate, 0.2f, false);
  b.Add(Burst(0.0f, 0.012f, 0.9f, 12000, 2500, 0.004f, 111));
  b.Add(Burst(0.085f, 0.012f, 0.8f, 12000, 2500, 0.004f, 112));
  Thump(b, 0.0f, 320, 250, 0.03f, 0.4f);
  // Fills the gap between the two clicks, from 0.012 to 0.082 s; a tau of 1 s over so short a
  // burst keeps it nearly level.
  b.Add(Burst(0.012f, 0.07f, 0.08f, 4000, 1500, 1.0f, 113));  // the blind's whirr
  return Finish(b, "shutter", 0.8f);
}

Clip Bollard(int variant) {
  // A hollow plastic bonk.
  bool high = variant % 2 == 1;
  Buffer b(kRate, 0.35f, false);
  Thump(b, 0.0f, high ? 320.0f : 260.0f, high ? 240.0f : 200.0f, 0.25f, 0.8f);
  Tone ring;
  ring.duration = 0.15f;
  ring.frequency = high ? 780.0f : 640.0f;
  ring.wave = Wave::Triangle;
  ring.gain = 0.25f;
  ring.envelope = Pluck(0.04f);
  b.Add(ring);
  b.Add(Burst(0.0f, 0.03f, 0.3f, 1500, 100, 0.01f, high ? 121u : 122u));
  return Finish(b, high ? "bollard1" : "bollard0", 0.8f);
}

Clip Swipe(int variant) {
  // A whoosh: noise through a resonant band that sweeps up, down, or up quickly.
  const float from[3] = {500, 3500, 800};
  const float to[3] = {3500, 600, 5000};
  const float len[3] = {0.28f, 0.28f, 0.2f};
  int v = variant % 3;
  Buffer b(kRate, len[v] + 0.15f, false);
  Noise n;
  n.duration = len[v];
  n.gain = 0.8f;
  n.lowPass = from[v];
  n.lowPassEnd = to[v];
  n.highPass = 150;
  n.resonance = 3.0f;
  // The attack takes 40% of the length, 0.112 s for the first two variants and 0.08 s for the
  // quick one, so the swell keeps its shape.
  n.envelope = Held(len[v] * 0.4f, 0.12f);
  n.seed = 130u + static_cast<uint32_t>(v);
  b.Add(n);
  return Finish(b, v == 0 ? "swipe0" : v == 1 ? "swipe1" : "swipe2", 0.7f);
}

}  // namespace content::audio::sounds
