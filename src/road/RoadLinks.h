#pragma once
// What the road generator asks of its neighbours: the player's run controller, the traffic
// manager and the rival-wreck placer. Each is a link the generator calls only when it is set (or
// found on the generator's own object); with nothing linked the road still lays, advances,
// recycles and counts planes on its own.
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct ScoreData;  // a leaderboard score record, handed to the wreck placer unread

// The run controller of the player's car as the road sees it. The road reads the scene's
// CarMovement unless another controller is linked (a stand-in car that tools and tests drive).
class RoadCarLink {
 public:
  virtual ~RoadCarLink() = default;
  virtual bool carLoaded() const = 0;
  virtual bool startDelay() const = 0;
  virtual bool gameEnded() const = 0;
  virtual int roadDiff() const = 0;
  // The stage the car is in (0 town, 1 country, 2 dirt): the section that ends on the road ahead.
  virtual int currentDiff() const = 0;
  // Doughnuts the car carries; no doughnut shop is offered while it has one.
  virtual int gotDonut() const = 0;
  virtual void SetCarOnDirt(float value) = 0;
  virtual void AddDistance() = 0;
  // The run controller's own object; the anchor measures the car from it.
  virtual engine::Transform* controllerTransform() const = 0;
};

// Traffic release: reset at a road reset, asked once per plane during the run.
class RoadTrafficLink {
 public:
  virtual ~RoadTrafficLink() = default;
  virtual void ResetCars() = 0;
  virtual void CarsUpdate(int planeNumber) = 0;
  // Whether cars are released at all (off from the big gas sign until the station stands).
  virtual void SetCars(bool on) = 0;
  // Whether oncoming cars may be released (off at town signs, on again at the narrowing trigger).
  virtual void SetLeft(bool on) = 0;
};

// The run screen's side alerts that announce a big stop; `right` is the road's right-hand side.
class RoadAlertLink {
 public:
  virtual ~RoadAlertLink() = default;
  virtual void FuelAnimation(bool right) = 0;
  virtual void ServiceAnimation(bool right) = 0;
  virtual void SpecialAnimation(bool right) = 0;
  virtual void PoliceAnimation(bool right) = 0;
};

// Rival-score wrecks, on the generator's own object.
class RoadWreckLink {
 public:
  virtual ~RoadWreckLink() = default;
  virtual void UpdateCurrentDistance(float currentDistance) = 0;
  virtual void ResetWrecks() = 0;
  virtual void AddNewHighScore(const ScoreData& score) = 0;
};
