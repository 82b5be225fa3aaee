#pragma once
// A traffic car: follows the road's plane markers in its own lane, the player's way or towards the
// player, at a speed fixed when it is released. Each physics step it looks ahead along two rays
// (other cars and the player on layer 15, brake-only obstacles on layer 21), sounds its horn once
// at the player when coming towards them, and reports an overtake when the player passes it. It
// leaves the road by switching itself off once the markers around it are recycled.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine
class RoadManager;

class CarAI : public engine::Component {
 public:
  static constexpr int kTrafficLayer = 15;  // traffic cars and the player's car
  static constexpr int kBrakeLayer = 21;    // obstacles traffic brakes for
  static constexpr float kRayLength = 20;

  CarAI() = default;
  CarAI(const CarAI&) = default;

  bool carSet = false;  // in use: set at release, cleared when switched off or reset
  int direction = 1;    // +1 the player's way, -1 oncoming
  int sideSign = 1;     // +1 right-hand traffic, -1 left-hand traffic
  engine::Vec3 rayOrigin{0, 0.4f, 0.5f};  // where the look-ahead rays start, in the car's frame
  float speedAnimMulti = 1;
  float sideOffset = 0;  // added to every lane offset of this car
  bool moveCar = false;
  int currentPlane = 0;
  engine::Vec3 directionOfMovement{0, 0, 1};
  float offset = 1;
  float lastChange = 0;
  float speed = 0;  // units per second
  float rot = 0;    // turning rate
  engine::Ref<engine::Animator> anim;
  int breakHash = 0;
  bool horned = false;
  engine::Ref<engine::AudioSource> audioSEngine;
  engine::Ref<engine::AudioSource> audioSHit;
  std::shared_ptr<engine::AudioClip> audioC;
  bool overtaken = false;
  // The road whose markers the car follows; null: RoadManager::Instance.
  RoadManager* road = nullptr;

  // Release at the marker of `plane` (`isLeft`: towards the player). False, with the car left
  // free, when the road has no such marker.
  bool SetCar(int plane, bool isLeft, bool leftTraffic);
  // Stops for good: engine off, the broken look, no more moving.
  void StopCar();
  void PauseSound(bool pauseIt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The lane point of a plane for this car's current offset, direction and side.
  bool LanePoint(int plane, engine::Vec3& out) const;

 private:
  RoadManager* Road() const;
  float DrawOffset() const;
  void LookAhead();
};
