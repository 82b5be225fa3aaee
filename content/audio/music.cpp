// The run music and the menu music. The run's three layers share one bar of 4 s at 120 beats a
// minute over C - G - Am - F, a chord a second; each layer adds to the one below it (stage 0 is
// calm, stage 2 busy), so a cross-fade at any point keeps the harmony and the beat.
#include <array>
#include <string>

#include "content/audio/sounds.h"
#include "engine/audio/audio_clip.h"

namespace content::audio::sounds {
using namespace engine::synth;

namespace {
constexpr float kBeat = 0.5f;
constexpr float kSixteenth = kBeat / 4;

struct Chord {
  float bass;
  std::array<float, 3> pad;   // close voicing round middle C
  std::array<float, 4> arp;   // the arpeggio's notes, one octave up
};
// C, G, Am, F as MIDI notes.
constexpr std::array<Chord, 4> kBar = {{
    {36, {60, 64, 67}, {72, 76, 79, 84}},
    {43, {59, 62, 67}, {71, 74, 79, 83}},
    {45, {60, 64, 69}, {72, 76, 81, 84}},
    {41, {60, 65, 69}, {72, 77, 81, 84}},
}};

void Kick(Buffer& b, float at, float gain) {
  Thump(b, at, 140, 45, 0.28f, gain);
  Noise click;
  click.start = at;
  click.duration = 0.01f;
  click.gain = gain * 0.25f;
  click.lowPass = 3000;
  click.envelope = Pluck(0.004f, 0.0005f, 0.005f);
  b.Add(click);
}

void Snare(Buffer& b, float at, float gain, uint32_t seed) {
  Noise n;
  n.start = at;
  n.duration = 0.16f;
  n.gain = gain;
  n.lowPass = 6000;
  n.highPass = 900;
  n.envelope = Pluck(0.05f, 0.001f, 0.03f);
  n.seed = seed;
  b.Add(n);
  Thump(b, at, 220, 160, 0.1f, gain * 0.5f);
}

void Hat(Buffer& b, float at, float gain, float length, uint32_t seed) {
  Noise n;
  n.start = at;
  n.duration = length;
  n.gain = gain;
  n.lowPass = 16000;
  n.highPass = 7000;
  n.envelope = Pluck(length * 0.35f, 0.0005f, 0.01f);
  n.seed = seed;
  b.Add(n);
}

void PadChord(Buffer& b, float at, float length, const std::array<float, 3>& notes, float gain) {
  for (float note : notes)
    for (float detune : {-0.08f, 0.08f}) {
      Tone t;
      t.start = at;
      t.duration = length;
      t.frequency = NoteHz(note + detune);
      t.wave = Wave::Triangle;
      t.gain = gain;
      t.envelope = Held(0.08f, 0.35f, 0.8f);
      t.envelope.decay = 0.3f;
      b.Add(t);
    }
}

void BassNote(Buffer& b, float at, float length, float note, float gain) {
  Tone t;
  t.start = at;
  t.duration = length;
  t.frequency = NoteHz(note);
  t.wave = Wave::Saw;
  t.gain = gain;
  t.envelope = Pluck(0.18f, 0.004f, 0.05f);
  b.Add(t);
  Tone sub = t;
  sub.wave = Wave::Sine;
  sub.gain = gain * 0.8f;
  b.Add(sub);
}

void Arp(Buffer& b, float at, float note, float gain) {
  Tone t;
  t.start = at;
  t.duration = kSixteenth * 0.9f;
  t.frequency = NoteHz(note);
  t.wave = Wave::Pulse;
  t.pulseWidth = 0.3f;
  t.gain = gain;
  t.envelope = Pluck(0.07f, 0.002f, 0.04f);
  b.Add(t);
}

void Lead(Buffer& b, float at, float length, float note, float gain) {
  Tone t;
  t.start = at;
  t.duration = length;
  t.frequency = NoteHz(note);
  t.wave = Wave::Saw;
  t.gain = gain;
  t.envelope = Held(0.02f, 0.12f, 0.7f);
  t.envelope.decay = 0.15f;
  t.vibratoRate = 5.5f;
  t.vibratoDepth = 0.12f;
  b.Add(t);
}
}  // namespace

Clip Music(int layer) {
  // Parts are built on separate buffers so each can be filtered on its own; every buffer is a
  // loop of one bar, so notes ringing past the end sound again at its start.
  Buffer drums(kRate, 4.0f, true), bass(kRate, 4.0f, true), pad(kRate, 4.0f, true), arp(kRate, 4.0f, true),
      lead(kRate, 4.0f, true);
  for (int chord = 0; chord < 4; ++chord) {
    const Chord& c = kBar[static_cast<size_t>(chord)];
    float at = static_cast<float>(chord) * 2 * kBeat;
    PadChord(pad, at, 2 * kBeat, c.pad, 0.05f);
    for (int eighth = 0; eighth < 4; ++eighth) {
      float t = at + static_cast<float>(eighth) * kBeat / 2;
      float note = c.bass;
      if (layer == 3 && eighth % 2 == 1) note += 12;  // octave jumps drive the top layer
      BassNote(bass, t, kBeat / 2 * 0.8f, note, eighth == 0 ? 0.32f : 0.24f);
    }
    if (layer >= 2)
      for (int s = 0; s < 8; ++s)
        Arp(arp, at + static_cast<float>(s) * kSixteenth, c.arp[static_cast<size_t>(s % 4)], 0.12f);
  }
  for (int beat = 0; beat < 8; ++beat) {
    float t = static_cast<float>(beat) * kBeat;
    if (layer == 1 ? beat % 2 == 0 : true) Kick(drums, t, 0.9f);
    if (layer >= 2 && beat % 2 == 1) Snare(drums, t, 0.35f, 100u + static_cast<uint32_t>(beat));
    Hat(drums, t + kBeat / 2, layer == 1 ? 0.05f : 0.08f, 0.05f, 200u + static_cast<uint32_t>(beat));
    if (layer == 3) {
      Hat(drums, t + kBeat / 4, 0.05f, 0.03f, 300u + static_cast<uint32_t>(beat));
      Hat(drums, t + 3 * kBeat / 4, 0.05f, 0.03f, 400u + static_cast<uint32_t>(beat));
    }
  }
  if (layer == 3) {
    // A hook over the four chords: E G | D B | C E | A C.
    const float tune[][3] = {{0.0f, 0.5f, 76}, {0.5f, 0.5f, 79}, {1.0f, 0.5f, 74}, {1.5f, 0.5f, 71},
                             {2.0f, 0.5f, 72}, {2.5f, 0.5f, 76}, {3.0f, 0.5f, 69}, {3.5f, 0.45f, 72}};
    for (auto& n : tune) Lead(lead, n[0], n[1] * 0.9f, n[2], 0.16f);
    lead.LowPass(3500);
  }
  bass.LowPass(900);
  pad.LowPass(2500);
  arp.LowPass(4000);

  Buffer mix(kRate, 4.0f, true);
  mix.Mix(drums, 0, 1.0f);
  mix.Mix(bass, 0, 1.0f);
  mix.Mix(pad, 0, 1.0f);
  mix.Mix(arp, 0, 1.0f);
  mix.Mix(lead, 0, 1.0f);
  mix.Drive(1.2f);
  mix.Normalize(0.85f);
  return mix.ToClip("music" + std::to_string(layer));
}

Clip MenuMusic() {
  // Two slow bars: Fmaj7 - Em7 - Dm7 - Cmaj7, soft pads and a bell arpeggio, no drums.
  const float chords[4][4] = {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59}};
  const float roots[4] = {41, 40, 38, 36};
  Buffer pad(kRate, 8.0f, true), bells(kRate, 8.0f, true), bass(kRate, 8.0f, true), air(kRate, 8.0f, true);
  for (int c = 0; c < 4; ++c) {
    float at = static_cast<float>(c) * 2.0f;
    for (float note : chords[c])
      for (float detune : {-0.1f, 0.1f}) {
        Tone t;
        t.start = at;
        t.duration = 2.0f;
        t.frequency = NoteHz(note + detune);
        t.wave = Wave::Triangle;
        t.gain = 0.05f;
        t.envelope = Held(0.4f, 0.8f, 1.0f);
        pad.Add(t);
      }
    Tone b;
    b.start = at;
    b.duration = 1.8f;
    b.frequency = NoteHz(roots[c]);
    b.wave = Wave::Sine;
    b.gain = 0.3f;
    b.envelope = Held(0.05f, 0.4f, 0.8f);
    b.envelope.decay = 0.8f;
    bass.Add(b);
    // Up the chord and back, an eighth apart, an octave above.
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < 8; ++i) Bell(bells, at + static_cast<float>(i) * 0.25f, chords[c][order[i]] + 12, 0.6f, 0.11f);
  }
  air.AddSteadyNoise(0.012f, 2500, 300, 77);
  pad.LowPass(1800);
  Buffer mix(kRate, 8.0f, true);
  mix.Mix(pad, 0, 1);
  mix.Mix(bass, 0, 1);
  mix.Mix(bells, 0, 1);
  mix.Mix(air, 0, 1);
  mix.Normalize(0.8f);
  return mix.ToClip("menu_music");
}

}  // namespace content::audio::sounds
