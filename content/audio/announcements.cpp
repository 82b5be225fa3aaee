// The Mars road's announcements: a station chime, then a few "syllables" of a distant public-
// address voice (formant-like pulses with a wandering pitch, band-limited like a loudspeaker).
// Recorded speech is not ours to ship, so each announcement is recognisable by its chime tune.
#include "content/audio/sounds.h"
#include "engine/audio/audio_clip.h"

namespace content::audio::sounds {
using namespace engine::synth;

Clip Announcement(int variant) {
  // Each announcement opens with its own three-note chime.
  static const float chimes[5][3] = {{76, 72, 79}, {79, 76, 72}, {72, 76, 79}, {77, 72, 74}, {74, 79, 76}};
  static const char* names[5] = {"mars_vo0", "mars_vo1", "mars_vo2", "mars_vo3", "mars_vo4"};
  const int v = ((variant % 5) + 5) % 5;
  const float* chime = chimes[v];
  // Each one in its own register too, so they tell apart at a glance of the spectrum.
  static const float shift[5] = {0, 7, -5, 12, -9};
  static const float voice[5] = {130, 210, 165, 260, 110};
  Buffer b(kRate, 2.4f, false);
  for (int i = 0; i < 3; ++i) Bell(b, 0.04f + 0.26f * static_cast<float>(i), chime[i] + shift[v], 0.5f, 0.45f);
  // Syllables: a short burst of a pulse wave whose pitch bends like speech.
  const int syllables = 6 + v;
  float start = 0.9f;
  for (int s = 0; s < syllables && start < 2.2f; ++s) {
    Tone t;
    t.start = start;
    t.duration = 0.12f + 0.03f * static_cast<float>((s + v) % 3);
    t.frequency = voice[v] * (1.0f + 0.12f * static_cast<float>((s * 7 + v * 3) % 5));
    t.frequencyEnd = t.frequency * (s % 2 ? 0.85f : 1.12f);
    t.wave = Wave::Pulse;
    t.gain = 0.22f;
    t.vibratoRate = 6.0f;
    t.vibratoDepth = 0.3f;
    t.envelope = Held(0.02f, 0.04f, 0.8f);
    b.Add(t);
    start += t.duration + 0.05f + 0.04f * static_cast<float>(s % 2);
  }
  b.HighPass(300);
  b.LowPass(3400);
  b.Fade(0.002f, 0.05f);
  b.Normalize(0.7f);
  return b.ToClip(names[v]);
}

}  // namespace content::audio::sounds
