#pragma once
// The player car's engine: three looping recordings (low, medium and high revs) mixed every frame
// by a revs value taken from the car's velocity, a low-fuel warning loop, and one-shot sounds when
// the engine dies. One per run scene; the run controller starts and stops it.
#include <array>
#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class CarSoundManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static CarSoundManager* Instance;

  engine::Ref<engine::AudioSource> carEngineLoop1, carEngineLoop2, carEngineLoop3;
  engine::Ref<engine::AudioSource> carEngineAdd;   // one-shots
  engine::Ref<engine::AudioSource> carEngineFuel;  // the low-fuel warning loop
  Clip engineDown, engineOOF, engineFuel;
  Clip engineLowLoop, engineMedLoop, engineHighLoop;
  engine::AnimationCurve lowVolCurve, lowPitchCurve, medVolCurve, medPitchCurve, highVolCurve, highPitchCurve;
  bool isElectric = false;  // refuses the switch to the electric hum
  float speed = 0;
  std::vector<float> gearSpeeds;  // the velocities at which the revs value is 0 and 1
  float rpmValue = 0;
  std::array<float, 3> volumeMultiplier{0.35f, 0.3f, 0};
  std::array<float, 3> pitchMultiplier{0.9f, 0.65f, 0.7f};

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void StartEngineSound();
  void EngineDieNow(bool stop);
  void EngineOOF();
  void EngineDown();
  void FuelAlmostEmplty();
  void Refueled();
  void TurnOnElectric(Clip electro);

  // The revs value for a velocity: 0 at the first gear speed, 1 at the second, not clamped.
  float Revs(float velocity) const;

 private:
  std::array<engine::AudioSource*, 3> Loops() const;
  bool warnedGears_ = false;
};
