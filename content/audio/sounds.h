#pragma once
// The makers of the synthesised clips (one function per sound), shared by the registration.
#include <memory>

#include "engine/audio/synth.h"

namespace engine {
class AudioClip;
}

namespace content::audio::sounds {

inline constexpr int kRate = 44100;
using Clip = std::shared_ptr<engine::AudioClip>;

// Envelopes used throughout.
engine::synth::Envelope Pluck(float tau, float attack = 0.002f, float release = 0.04f);
engine::synth::Envelope Held(float attack, float release, float sustain = 1.0f);
// A bell-like note: a sine with a few quieter, quicker-dying partials.
void Bell(engine::synth::Buffer& b, float start, float midi, float length, float gain);
// A pitched drum: a sine dropping in pitch.
void Thump(engine::synth::Buffer& b, float start, float fromHz, float toHz, float length, float gain);

Clip Music(int layer);  // 1, 2 or 3
Clip MenuMusic();

Clip Skid();
Clip Level();
Clip Coin(int variant);
Clip Gas();
Clip Power();
Clip Crash(bool traffic);
Clip Bump();
Clip Rocket();
Clip Hit();
Clip Coins();
Clip GameOver();
Clip Horn(bool truck);
Clip Explosion();
Clip Stamp(int variant);
Clip Brake(int variant);
Clip Shutter();
Clip Bollard(int variant);
Clip Swipe(int variant);

Clip EngineLoop(int revs);  // 0 low, 1 medium, 2 high
Clip EngineDown();
Clip EngineOutOfFuel();
Clip FuelWarning();
Clip ElectricHum();
Clip TrafficEngine();
Clip Siren();

// The Mars road's announcements, five of them.
Clip Announcement(int variant);

}  // namespace content::audio::sounds
