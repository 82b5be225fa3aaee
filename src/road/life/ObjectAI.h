#pragma once
// A roadside object that moves along the road beside the traffic lanes, on the pavement, steering
// by the road's plane markers like a traffic car but without looking ahead.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class AudioSource;
}
class RoadManager;

class ObjectAI : public engine::Component {
 public:
  static constexpr int kStartBehind = 5;  // planes behind the plane it is started on

  ObjectAI() = default;
  ObjectAI(const ObjectAI&) = default;

  bool carSet = false;
  int direction = 1;  // +1 the player's way, -1 towards the player
  int sideSign = 1;   // +1 right-hand, -1 left-hand traffic
  bool moveCar = false;
  int currentPlane = 0;
  engine::Vec3 directionOfMovement{0, 0, 1};
  float offset = 2.1f;  // distance from the marker line
  float lastChange = 0;
  float speed = 0;
  float rot = 0;
  engine::Ref<engine::AudioSource> audioSEngine;
  engine::Ref<engine::AudioSource> audioSHit;
  // The road whose markers the mover follows; null: RoadManager::Instance.
  RoadManager* road = nullptr;

  // Starts the mover 5 planes behind `plane`; false (and still off) without markers there.
  bool SetCar(int plane, bool isLeft, bool leftTraffic);
  void StopCar();

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

  bool SidePoint(int plane, engine::Vec3& out) const;

 private:
  RoadManager* Road() const;
};
