/*
 * Each frame turns the car's speed and road type into one value that drives the audio source, or 0
 * when there is no car.
 */
#include "road/scenery/Cobblestone.h"

#include "car/CarMovement.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

float Cobblestone::VolumeFor(float speed, float roadType, bool paused, bool ended) {
  if (paused || ended) return 0;
  // Speed 60 on pure asphalt gives 60 * 0.01 * 1 = 0.6, and on a half dirt road 0.3; from 100 up
  // asphalt stays at 1.
  return engine::Clamp(speed * 0.01f * (1.0f - roadType), 0.0f, 1.0f);
}

void Cobblestone::Update() {
  const CarMovement* car = CarMovement::Instance;
  volume = car ? VolumeFor(car->currentSpeed, car->GetRoadType(), car->gamePaused, car->gameEnded) : 0.0f;
  if (auto* source = GetComponent<engine::AudioSource>()) {
    // Pitch takes the same value as volume, so the rumble deepens as it fades.
    source->SetVolume(volume);
    source->SetPitch(volume);
  }
}
