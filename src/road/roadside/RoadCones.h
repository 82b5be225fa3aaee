#pragma once
// A fixed row of traffic cones for the tutorial's cone lanes: handed out in order, never grown;
// when they run out the caller places no cone until the row is reset.
#include "engine/core/component.h"
#include "road/roadside/ObjectPool.h"

class RoadCones : public engine::Component {
 public:
  static RoadCones* Instance;

  RoadCones() = default;
  RoadCones(const RoadCones& other);  // the settings
  ~RoadCones() override;

  roadpool::ObjectRef coneObj;  // the one template (content)
  int coneCount = 100;
  roadpool::ObjectList coneList;
  int coneIndex = 0;

  // The next cone in order, whatever its state; null once every cone has been handed out.
  engine::GameObject* GetNewCone();
  // Every cone back: grounded (no flight left on it), switched off, collider on; the next take
  // is the first cone again.
  void ResetCones();

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetCone();
};
