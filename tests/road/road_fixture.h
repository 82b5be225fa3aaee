#pragma once
// A headless road scene: the generator with its add point and edge points, anchors, and a fake
// run controller whose object is the car, driven along the markers by a per-step driver.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "road/PlaneID.h"
#include "road/RoadLinks.h"
#include "road/RoadManager.h"
#include "support/headless.h"

namespace road_test {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

class FakeCar : public RoadCarLink {
 public:
  GameObject* object = nullptr;
  bool loaded = true;
  bool delay = false;
  bool ended = false;
  int diff = 0;
  int stage = 0;
  int donuts = 0;
  float carOnDirt = -1;
  int distanceCalls = 0;
  bool carLoaded() const override { return loaded; }
  bool startDelay() const override { return delay; }
  bool gameEnded() const override { return ended; }
  int roadDiff() const override { return diff; }
  int currentDiff() const override { return stage; }
  int gotDonut() const override { return donuts; }
  void SetCarOnDirt(float value) override { carOnDirt = value; }
  void AddDistance() override { ++distanceCalls; }
  Transform* controllerTransform() const override { return object ? &object->transform() : nullptr; }
};

// Moves the car along the centre line towards the marker ahead, `speed` units per physics step.
class Driver : public engine::Component {
 public:
  RoadManager* road = nullptr;
  float speed = 0;
  float lateral = 0;  // offset to the right of the centre line
  void FixedUpdate() override {
    if (!road || speed <= 0) return;
    Transform& t = transform();
    float left = speed;
    int target = road->closestPlane + 1;
    for (int guard = 0; guard < 4 && left > 0; ++guard, ++target) {
      Transform* m = road->PlaneMarker(target);
      if (!m) return;
      Vec3 goal = m->position() + m->right() * lateral;
      Vec3 to = goal - t.position();
      float d = engine::Magnitude(to);
      if (d > left) {
        t.SetPosition(t.position() + to * (left / d));
        return;
      }
      t.SetPosition(goal);
      left -= d;
    }
  }
};

// A generator that furnishes each plane the way a location does: one object on the front plane's
// list, then the turn step (surface step, one step of the turn, width step).
class TestRoad : public RoadManager {
 public:
  std::vector<GameObject*> placed;
  int buildingsRuns = 0;
  bool placeObjects = true;
  using RoadManager::SurfaceStep;
  engine::Sequence AddRoadBuildings() override {
    co_await engine::NextPhysicsStep();
    ++buildingsRuns;
    if (placeObjects) {
      // Reuse switched-off objects, as a pool would.
      GameObject* o = nullptr;
      for (GameObject* p : placed)
        if (!p->activeSelf()) {
          o = p;
          break;
        }
      if (!o) {
        o = GameObject::Create("Placed");
        o->AddComponent<PlaneID>();
        placed.push_back(o);
      }
      o->SetActive(true);
      o->GetComponent<PlaneID>()->index = planeNumber;
      if (ObjectList* list = ObstaclesOf(planeNumber)) list->push_back(o);
    }
    KeepSequence(StartSequence(AddRoadObstacles()));
  }
  engine::Sequence AddRoadObstacles() override {
    co_await engine::NextPhysicsStep();
    KeepSequence(StartSequence(AddRoadTurns()));
  }
  engine::Sequence AddRoadTurns() override {
    co_await engine::NextPhysicsStep();
    SurfaceStep();
    if (!addHelper) co_return;
    if (placingBigL <= 0 && placingBigR <= 0 && !borderStraightLeft && !borderStraightRight &&
        !(roadVisType == 0 && firstStraight)) {
      float f = turnSteps != 0 ? turnStep / turnSteps : 1.0f;
      engine::Quat q = glm::normalize(glm::lerp(engine::Euler(startRotation), engine::Euler(targetRotation), f));
      addHelper->transform().SetRotation(q);
      if (turnStep < turnSteps) turnStep += 1;
      waitValue -= 1;
    }
    CheckTurnSteps();
  }
};

template <class Road = RoadManager>
struct RoadScene {
  GameObject* roadObject = nullptr;
  Road* road = nullptr;
  GameObject* add = nullptr;
  GameObject* right = nullptr;
  GameObject* left = nullptr;
  GameObject* follower = nullptr;
  GameObject* followerHelper = nullptr;
  GameObject* carObject = nullptr;
  Driver* driver = nullptr;
  FakeCar car;

  // `configure` runs before the generator wakes.
  template <class F>
  explicit RoadScene(F configure) {
    CarMovement::Instance = nullptr;  // a controller of an earlier world is gone with it
    roadObject = GameObject::Create("Road");
    roadObject->SetActive(false);
    road = roadObject->AddComponent<Road>();
    roadObject->SetTag("Asphalt");
    roadObject->AddComponent<engine::MeshCollider>();
    add = GameObject::Create("AddHelper");
    right = GameObject::Create("AddHelperRight", &add->transform());
    left = GameObject::Create("AddHelperLeft", &add->transform());
    follower = GameObject::Create("CamFollower");
    followerHelper = GameObject::Create("CamFollowerHelper", &follower->transform());
    carObject = GameObject::Create("Car");
    car.object = carObject;
    road->addHelper = add;
    road->addHelperRight = right;
    road->addHelperLeft = left;
    road->camFollower = follower;
    road->camFollowerHelper = followerHelper;
    road->car = carObject;
    GameObject* markerTemplate = GameObject::Create("PlaneIDTemplate");
    markerTemplate->AddComponent<PlaneID>();
    road->planeIDObj = markerTemplate;
    road->carController = &car;
    configure(*road);
    roadObject->SetActive(true);
    driver = carObject->AddComponent<Driver>();
    driver->road = road;
  }
  RoadScene() : RoadScene([](Road&) {}) {}
  RoadScene(const RoadScene&) = delete;  // the generator points at `car`

  float MarkerZ(int plane) const { return road->PlaneMarker(plane)->position().z; }
  void PutCar(const Vec3& p) { carObject->transform().SetPosition(p); }
};

// A ray from high above (x, z) straight down, as the car's ground probes cast it: the height where
// it meets the road's collider, if it does.
inline std::optional<float> RayDown(const RoadManager& road, float x, float z) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(Vec3(x, 50, z), -engine::kUp, 100, hit)) return std::nullopt;
  if (hit.gameObject() != road.gameObject()) return std::nullopt;
  return hit.point.y;
}

}  // namespace road_test
