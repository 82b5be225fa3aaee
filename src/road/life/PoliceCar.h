#pragma once
// The police car of a roadside post: parked until a chase starts, then it pursues the player,
// matching the player's speed by distance bands and weaving a little behind the player's car.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody;
}  // namespace engine

class PoliceCar : public engine::Component {
 public:
  PoliceCar() = default;
  PoliceCar(const PoliceCar&) = default;

  bool moveCar = false;
  engine::Ref<engine::GameObject> lights;  // shown only during a chase
  float distance = 0;                      // to the aim point, as of the last step
  engine::Vec3 directionOfMovement{0};
  float offset = 0;  // sideways offset of the aim point from the player's car
  float lastChange = 0;
  float speed = 0;        // target speed of the current step
  float policeSpeed = 0;  // units per second
  float speedMulti = 1;   // ramped at the start and the end of a chase
  float rot = 0;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::AudioSource> audioS;
  std::shared_ptr<engine::AudioClip> audioC;
  float carDistance = 2.5f;  // near band limit
  bool tutorial = false;     // crashes do not count as a lost chase

  void StartChase();
  void SlowDown();
  void ResetPolice();
  // The chase is over for the police: the player's side is told, the car stands, lights off.
  void StopCar();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCloned(const engine::CloneMap& map) override;

  // The speed factor for a distance to the aim point: far, middle or near band.
  float BandFactor(float toAim) const;

 private:
  void ShowLights(bool on);
  void PlayHit();
  engine::Sequence SpeedUp();
  engine::Sequence SlowDownRamp();
};
