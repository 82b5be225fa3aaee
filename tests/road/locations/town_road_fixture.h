#pragma once
// A town-road generator on the real roadside content of its location, driven headless: the road
// scene of the road tests with the location's stops, signs, pickups and pools attached, a car that
// follows the markers and takes the section markers and town signs through their triggers (as the
// run controller does), a recording traffic manager and recording side alerts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/TriggerType.h"
#include "content/registry.h"
#include "content/road/life/roadlife_parts.h"
#include "content/road/roadside/roadside_content.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/assets.h"
#include "road/PlaneID.h"
#include "road/RoadLinks.h"
#include "road/road_fixture.h"
#include "road/roadside/CoffeeMissed.h"
#include "support/headless.h"

namespace town_road_test {

// How far from the origin the add point may go: the road steers back to the centre beyond 1,000
// units, and may run some 700 more before it faces the centre again.
inline constexpr float kRoadStaysWithin = 2000;

struct Traffic : RoadTrafficLink {
  bool cars = true, left = true;
  int carsOff = 0, carsOn = 0, leftOff = 0, leftOn = 0;
  void ResetCars() override {}
  void CarsUpdate(int) override {}
  void SetCars(bool on) override {
    cars = on;
    ++(on ? carsOn : carsOff);
  }
  void SetLeft(bool on) override {
    left = on;
    ++(on ? leftOn : leftOff);
  }
};

struct Alerts : RoadAlertLink {
  std::vector<std::string> shown;  // "fuel R", "service L", ...
  void FuelAnimation(bool right) override { shown.push_back(std::string("fuel ") + (right ? "R" : "L")); }
  void ServiceAnimation(bool right) override { shown.push_back(std::string("service ") + (right ? "R" : "L")); }
  void SpecialAnimation(bool right) override { shown.push_back(std::string("special ") + (right ? "R" : "L")); }
  void PoliceAnimation(bool right) override { shown.push_back(std::string("police ") + (right ? "R" : "L")); }
};

// What the run controller does with the road's triggers, on the test's car.
class TriggerTaker : public engine::Component {
 public:
  road_test::FakeCar* car = nullptr;
  RoadManager* road = nullptr;
  Traffic* traffic = nullptr;
  int markers = 0, firstTowns = 0, narrows = 0;
  void OnTriggerEnter(engine::Collider& other) override {
    engine::GameObject* o = other.gameObject();
    auto* type = o->GetComponent<TriggerType>();
    if (!type) return;
    switch (type->triggerType) {
      case ETriggerType::Coffee: {
        car->stage = (car->stage + 1) % 3;
        car->diff += 1;
        ++markers;
        other.SetEnabled(false);
        if (auto* id = o->GetComponent<PlaneID>(); id && id->index > 0) road->DeletePowerupOnPickup(id->index, o);
        if (auto* missed = o->GetComponent<CoffeeMissed>()) missed->DisableMissedChecker();
        o->SetActive(false);  // the car hides a marker it took (a second later)
        break;
      }
      case ETriggerType::FirstTown:
        ++firstTowns;
        if (car->diff < 0) car->diff = 0;
        break;
      case ETriggerType::Narrow:
        ++narrows;
        traffic->SetLeft(true);
        break;
      default:
        break;
    }
  }
};

template <class Generator>
struct TownRoad {
  testing_support::HeadlessWorld headless;
  Traffic traffic;
  Alerts alerts;
  std::unique_ptr<road_test::RoadScene<Generator>> scene;
  TriggerTaker* taker = nullptr;

  explicit TownRoad(const char* location) {
    content::RegisterRoadLifeContent();
    content::RegisterRoadsideContent();
    scene = std::make_unique<road_test::RoadScene<Generator>>([&](Generator& r) {
      r.planeCount = 24;
      r.roadLength = 120;
      r.roadStart = -15;
      r.dirtStart = false;
      content::roadside::AttachRoadside(r, location);
      for (bool right : {false, true}) {
        RoadManager::ObjectRef* post = right ? &r.policePatrolR : &r.policePatrolL;
        engine::GameObject* o = engine::Content::Instantiate(right ? content::roadlife::kPolicePatrolRightPath
                                                                   : content::roadlife::kPolicePatrolPath);
        if (o) o->SetActive(false);
        *post = o;
      }
      r.trafficManager = &traffic;
      r.sideAlerts = &alerts;
    });
    scene->car.diff = -1;  // the run controller's count before the first town
    engine::GameObject* carObject = scene->carObject;
    auto* body = carObject->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    carObject->AddComponent<engine::BoxCollider>()->SetSize({1.7f, 1.1f, 3.9f});
    taker = carObject->AddComponent<TriggerTaker>();
    taker->car = &scene->car;
    taker->road = scene->road;
    taker->traffic = &traffic;
  }

  Generator& road() { return *scene->road; }

  // The run's start as the car's start sequence makes it: reset, generate, the first town asked
  // for while the start delay holds, then the car let go at `speed` units per physics step.
  void Start(float speed = 0.8f) {
    scene->car.delay = true;
    road().ResetRoad();
    road().StartGenerate();
    road().PlaceFirstTownSign();
    headless.Step(3);
    scene->car.delay = false;
    scene->PutCar(road().PlaneMarker(road().closestPlane)->position() + engine::Vec3(0, 0.6f, 0));
    scene->driver->speed = speed;
  }
};

}  // namespace town_road_test
