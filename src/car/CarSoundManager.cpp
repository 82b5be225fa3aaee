/*
 * Creates five audio sources on its own object and mixes three engine loops from the car's
 * velocity. `Awake` builds the sources and starts the loops silent; `Update` then turns velocity
 * into a revs value and sets each loop's volume and pitch from its curves and multipliers. The
 * other methods start, stop or swap sounds on the same sources, while volume and pitch stay in the
 * hands of `Update`. The clips must be assigned before `Awake`, because it copies them into the
 * sources.
 */
#include "car/CarSoundManager.h"

#include "car/CarMovement.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

CarSoundManager* CarSoundManager::Instance = nullptr;

// The manager that wakes last becomes `Instance`. The sources are made here in code, so whatever
// the five references held before is replaced.
void CarSoundManager::Awake() {
  Instance = this;
  engine::GameObject* o = gameObject();
  carEngineAdd = o->AddComponent<engine::AudioSource>();
  carEngineFuel = o->AddComponent<engine::AudioSource>();
  carEngineLoop1 = o->AddComponent<engine::AudioSource>();
  carEngineLoop2 = o->AddComponent<engine::AudioSource>();
  carEngineLoop3 = o->AddComponent<engine::AudioSource>();
  const Clip recordings[3] = {engineLowLoop, engineMedLoop, engineHighLoop};
  const auto loops = Loops();
  for (int i = 0; i < 3; ++i) {
    loops[i]->SetLoop(true);
    loops[i]->SetClip(recordings[i]);
    // The loops start playing at volume 0, so nothing is heard until the first `Update` sets the
    // volume for the current revs.
    loops[i]->SetVolume(0);
    loops[i]->Play();
  }
  // The warning loop is only prepared here; `FuelAlmostEmplty` starts it and `Refueled` stops it.
  carEngineFuel->SetClip(engineFuel);
  carEngineFuel->SetLoop(true);
}

void CarSoundManager::OnDestroy() {
  // The check keeps an old manager that is destroyed late from clearing the pointer of a newer one
  // that has already taken over.
  if (Instance == this) Instance = nullptr;
}

// Each source reference has to go through the map, or a copy of this component could go on
// steering the sources of the object it was cloned from. A new source field needs a line here too.
void CarSoundManager::OnCloned(const engine::CloneMap& map) {
  map.Remap(carEngineLoop1);
  map.Remap(carEngineLoop2);
  map.Remap(carEngineLoop3);
  map.Remap(carEngineAdd);
  map.Remap(carEngineFuel);
}

// The order low, medium, high is shared by the recordings, curves and multipliers, which are all
// matched to the loops by index. An entry may be null.
std::array<engine::AudioSource*, 3> CarSoundManager::Loops() const {
  return {carEngineLoop1.Get(), carEngineLoop2.Get(), carEngineLoop3.Get()};
}

// With gear speeds 10 and 30, a velocity of 20 gives 0.5, 40 gives 1.5 and 5 gives -0.25, so the
// curves must cope with values outside 0 to 1. Fewer than two speeds, or two equal ones, give 0
// and avoid a division by zero. Entries after the second are not read.
float CarSoundManager::Revs(float velocity) const {
  if (gearSpeeds.size() < 2 || gearSpeeds[1] == gearSpeeds[0]) return 0;
  return (velocity - gearSpeeds[0]) / (gearSpeeds[1] - gearSpeeds[0]);
}

void CarSoundManager::Update() {
  // The mix runs whether the loops play or not, so a loop started again is at once at the volume
  // of the current revs.
  speed = CarMovement::Instance ? CarMovement::Instance->carVelocity : 0.0f;
  // This is the same condition under which `Revs` returns 0, so keep the two in step. The flag
  // limits the warning to one per component instead of one per frame.
  if ((gearSpeeds.size() < 2 || gearSpeeds[1] == gearSpeeds[0]) && !warnedGears_) {
    warnedGears_ = true;
    engine::Log::Warning("CarSoundManager: the engine needs two different gear speeds; the revs stay at 0");
  }
  rpmValue = Revs(speed);
  const engine::AnimationCurve* volumes[3] = {&lowVolCurve, &medVolCurve, &highVolCurve};
  const engine::AnimationCurve* pitches[3] = {&lowPitchCurve, &medPitchCurve, &highPitchCurve};
  const auto loops = Loops();
  for (int i = 0; i < 3; ++i) {
    if (!loops[i]) continue;
    // A curve value of 0.5 with the first default multiplier, 0.35, gives a volume of 0.175. The
    // third default volume multiplier is 0, which keeps the high loop silent until another value
    // is set.
    loops[i]->SetVolume(volumes[i]->Evaluate(rpmValue) * volumeMultiplier[i]);
    loops[i]->SetPitch(pitches[i]->Evaluate(rpmValue) * pitchMultiplier[i]);
  }
}

void CarSoundManager::StartEngineSound() {
  for (engine::AudioSource* loop : Loops())
    if (loop) loop->Play();
}

// Passing true silences the loops and the fuel warning. Passing false does the reverse: it plays
// the three loops again and leaves the fuel warning as it was.
void CarSoundManager::EngineDieNow(bool stop) {
  const auto loops = Loops();
  if (stop) {
    for (engine::AudioSource* loop : loops) {
      if (!loop) continue;
      loop->Stop();
      loop->SetVolume(0);
    }
    if (engine::AudioSource* fuel = carEngineFuel.Get()) fuel->Stop();
    return;
  }
  // Only the low loop is audible at the restart. These volumes last until the next `Update`, which
  // overwrites them from the curves.
  const float restart[3] = {0.2f, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (!loops[i]) continue;
    loops[i]->Play();
    loops[i]->SetVolume(restart[i]);
  }
}

void CarSoundManager::EngineOOF() {
  // The one-shot plays on its own source, which `EngineDieNow` does not touch, so the sound
  // carries on after the loops stop.
  if (engine::AudioSource* add = carEngineAdd.Get()) add->PlayOneShot(engineOOF);
  EngineDieNow(true);
}

void CarSoundManager::EngineDown() {
  if (engine::AudioSource* add = carEngineAdd.Get()) add->PlayOneShot(engineDown);
  EngineDieNow(true);
}

void CarSoundManager::FuelAlmostEmplty() {
  if (engine::AudioSource* fuel = carEngineFuel.Get()) fuel->Play();
}

void CarSoundManager::Refueled() {
  if (engine::AudioSource* fuel = carEngineFuel.Get()) fuel->Stop();
}

// All three loops get the same clip, so the differences between them come only from the curves and
// the multipliers. The clip also replaces both engine-death sounds, so `EngineOOF` and
// `EngineDown` play it afterwards.
void CarSoundManager::TurnOnElectric(Clip electro) {
  if (isElectric) return;
  for (engine::AudioSource* loop : Loops())
    if (loop) loop->SetClip(electro);
  engineDown = electro;
  engineOOF = electro;
  // For a curve value of 0.5 the three volumes become 0.075, 0.1 and 0.125. The next `Update`
  // applies the new multipliers.
  volumeMultiplier = {0.15f, 0.2f, 0.25f};
  pitchMultiplier = {1.1f, 1.65f, 2};
  for (engine::AudioSource* loop : Loops())
    if (loop) loop->Play();
}
