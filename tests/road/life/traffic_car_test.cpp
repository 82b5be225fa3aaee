// A traffic car: release draws and pose, the lane point and the marker-advance rule, leaving the
// road, the overtake report, the two look-ahead rays and what they hit, and the paint blend.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "road/life/CarAIVisual.h"
#include "road/life/ChangeAIVisual.h"
#include "road/LaneFollower.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;
using engine::Random;

namespace {

class TrafficCarTest : public RoadLifeTest {
 protected:
  void SetUp() override {
    RoadLifeTest::SetUp();
    road = std::make_unique<StraightRoad>(30);
  }
  void TearDown() override {
    road.reset();
    RoadLifeTest::TearDown();
  }
  CarAI* Released(int plane, bool oncoming, bool leftTraffic = false, const char* name = "Traffic") {
    CarAI* car = MakeTrafficCar(name);
    EXPECT_TRUE(car->SetCar(plane, oncoming, leftTraffic));
    return car;
  }
  std::unique_ptr<StraightRoad> road;
};

TEST_F(TrafficCarTest, ReleaseDrawsOffsetAndSpeedByDirectionZenAndStage) {
  struct Case {
    bool oncoming, zen;
    int stage;
    double unit;
    float offset, speed;
  } cases[] = {
      {false, false, 0, 0.0, 0.95f, 7.0f}, {false, false, 0, 1.0, 1.15f, 10.0f},
      {false, true, 0, 0.0, 0.95f, 4.9f},  {false, true, 2, 1.0, 1.15f, 7.0f},
      {true, false, 0, 0.0, 0.98f, 2.5f},  {true, false, 2, 0.0, 0.98f, 4.5f},
      {true, false, 2, 1.0, 1.03f, 5.5f},  {true, true, 1, 1.0, 1.03f, 4.5f},
  };
  CarMovement* controller = MakeController();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.oncoming ? "oncoming" : "same way") + (c.zen ? " zen" : "") + " stage " +
                 std::to_string(c.stage) + " unit " + std::to_string(c.unit));
    ScoresManager::isZenMode = c.zen;
    controller->currentDiff = c.stage;
    CarAI* car = MakeTrafficCar();
    Random::Script({c.unit, c.unit});
    ASSERT_TRUE(car->SetCar(20, c.oncoming, false));
    Random::ClearScript();
    EXPECT_NEAR(car->offset, c.offset, 1e-5);
    EXPECT_NEAR(car->speed, c.speed, 1e-5);
    EXPECT_NEAR(car->rot, c.speed * 0.25f, 1e-5);
    EXPECT_EQ(car->direction, c.oncoming ? -1 : 1);
  }
}

TEST_F(TrafficCarTest, ReleasePoseSideAndHeading) {
  struct Case {
    bool oncoming, leftTraffic;
    float x;
    float headingZ;  // sign of the forward's z
  } cases[] = {{false, false, 1, 1}, {true, false, -1, -1}, {false, true, -1, 1}, {true, true, 1, -1}};
  for (const Case& c : cases) {
    CarAI* car = Released(20, c.oncoming, c.leftTraffic);
    const Vec3 m = road->Marker(20);
    EXPECT_NEAR(car->transform().position().x, m.x + c.x, 1e-4);
    EXPECT_NEAR(car->transform().position().z, m.z, 1e-4);
    EXPECT_GT(car->transform().forward().z * c.headingZ, 0.9f);
    EXPECT_TRUE(car->gameObject()->activeSelf());
    EXPECT_TRUE(car->carSet && car->moveCar);
    EXPECT_FALSE(car->overtaken || car->horned);
    EXPECT_TRUE(car->audioSEngine->enabled());
    EXPECT_FALSE(car->audioSHit->enabled());
    Vec3 lane;
    ASSERT_TRUE(car->LanePoint(21, lane));
    EXPECT_NEAR(lane.x, m.x + c.x * car->offset, 1e-4);
  }
  // No marker: the car stays free and off.
  CarAI* lost = MakeTrafficCar();
  EXPECT_FALSE(lost->SetCar(500, false, false));
  EXPECT_FALSE(lost->gameObject()->activeSelf());
  EXPECT_FALSE(lost->carSet);
}

// Markers two units apart: the current plane moves on once the car is more than 0.6 times as far
// from its marker as from the marker two planes ahead, i.e. past 1.5 units.
TEST_F(TrafficCarTest, TheMarkerAdvanceRule) {
  const Vec3 m = road->Marker(20);
  struct Case {
    int direction;
    float along;  // from marker 20 in the direction of travel
    bool advance;
  } cases[] = {{1, 1.4f, false}, {1, 1.6f, true}, {1, 0, false}, {-1, 1.4f, false}, {-1, 1.6f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.direction) + " " + std::to_string(c.along));
    const Vec3 at = m + Vec3(0.5f, 0, 2.0f * static_cast<float>(c.direction) * c.along / 2.0f);
    EXPECT_EQ(lane::ShouldAdvance(road->road(), at, 20, c.direction), c.advance);
  }
  // A moving car applies it after every move, to where it then is.
  CarAI* car = Released(20, false);
  car->speed = 5;
  int steps = 0;
  while (car->currentPlane == 20 && ++steps < 100) {
    EXPECT_FALSE(lane::ShouldAdvance(road->road(), car->transform().position(), 20, 1));
    OneStep();
  }
  EXPECT_EQ(car->currentPlane, 21);
  EXPECT_TRUE(lane::ShouldAdvance(road->road(), car->transform().position(), 20, 1));
  EXPECT_GT(steps, 5);
}

TEST_F(TrafficCarTest, CarsLeaveTheRoadOnceTheMarkersAroundThemAreGone) {
  const int front = road->road().planeNumber;  // 30, the window is 0 ... 30
  CarAI* sameWayLast = Released(front - 1, false, false, "A");
  CarAI* sameWayStays = Released(front - 2, false, false, "B");
  CarAI* oncomingLast = Released(1, true, false, "C");
  CarAI* oncomingStays = Released(2, true, false, "D");
  for (CarAI* c : {sameWayLast, sameWayStays, oncomingLast, oncomingStays}) c->speed = 0.01f;
  OneStep();
  EXPECT_FALSE(sameWayLast->gameObject()->activeSelf());
  EXPECT_FALSE(sameWayLast->carSet);
  EXPECT_FALSE(oncomingLast->gameObject()->activeSelf());
  EXPECT_TRUE(sameWayStays->gameObject()->activeSelf());
  EXPECT_TRUE(oncomingStays->gameObject()->activeSelf());
  EXPECT_FALSE(sameWayLast->audioSEngine->enabled());
}

TEST_F(TrafficCarTest, ACarReleasedBehindThePlayerReportsItsOvertakeOnItsFirstStepOnlyOnce) {
  const int closest = road->road().closestPlane;
  CarAI* behind = Released(closest - 3, false, false, "Behind");
  CarAI* level = Released(closest - 2, false, false, "Level");
  CarAI* oncoming = Released(closest - 5, true, false, "Oncoming");
  for (CarAI* c : {behind, level, oncoming}) c->speed = 0.01f;
  OneStep();
  EXPECT_TRUE(behind->overtaken);
  EXPECT_FALSE(level->overtaken);
  EXPECT_FALSE(oncoming->overtaken);
  OneStep(20);
  EXPECT_EQ(links.Count(RecordingLinks::Overtake()), 1);
}

TEST_F(TrafficCarTest, AnOncomingCarHonksOnceAtThePlayerAndSlowsTowardsTwo) {
  CarAI* car = Released(20, true);
  car->speed = 5;
  // The player's car three units ahead of the oncoming car's nose, in its lane.
  const Vec3 nose = car->transform().TransformPoint(car->rayOrigin);
  MakeBlock(nose + car->transform().forward() * 3.0f, CarAI::kTrafficLayer, ECollisionType::Player);
  float last = car->speed;
  for (int i = 0; i < 10; ++i) {
    OneStep();
    EXPECT_LT(car->speed, last);
    EXPECT_GT(car->speed, 2);
    last = car->speed;
  }
  EXPECT_EQ(links.Count("Horn"), 1);
  EXPECT_TRUE(car->horned);
  // A same-way car with the player ahead neither honks nor slows.
  CarAI* sameWay = Released(10, false, false, "SameWay");
  sameWay->speed = 5;
  MakeBlock(sameWay->transform().TransformPoint(sameWay->rayOrigin) + Vec3(0, 0, 2), CarAI::kTrafficLayer,
            ECollisionType::Player);
  OneStep(5);
  EXPECT_FLOAT_EQ(sameWay->speed, 5);
  EXPECT_EQ(links.Count("Horn"), 1);
}

TEST_F(TrafficCarTest, CatchingUpWithASlowerCarSlowsTowardsItsSpeedNeverUpToAFasterOne) {
  CarAI* behind = Released(10, false, false, "Behind");
  CarAI* ahead = Released(12, false, false, "Ahead");  // four units on
  behind->speed = 9;
  ahead->speed = 7;
  float last = 9;
  for (int i = 0; i < 10; ++i) {
    OneStep();
    EXPECT_NEAR(behind->speed, engine::Lerp(last, 7.0f, 0.04f), 1e-4);
    last = behind->speed;
  }
  EXPECT_GT(behind->speed, 7);
  EXPECT_FLOAT_EQ(ahead->speed, 7);

  CarAI* slow = Released(20, false, false, "Slow");
  CarAI* fast = Released(22, false, false, "Fast");
  slow->speed = 6;
  fast->speed = 9;
  OneStep(10);
  EXPECT_FLOAT_EQ(slow->speed, 6);
}

TEST_F(TrafficCarTest, RunningIntoATrafficCarStopsForGoodWithTheCrashAndTheBrokenLook) {
  CarAI* ahead = Released(20, false, false, "Ahead");
  ahead->speed = 0.01f;
  CarAI* behind = Released(20, false, false, "Behind");
  // Nose 0.2 short of the other car's tail.
  behind->transform().SetPosition(ahead->transform().position() - Vec3(0, 0, 0.8f + 0.6f + 0.2f));
  behind->speed = 8;
  engine::Physics::SyncTransforms();
  OneStep();
  EXPECT_FALSE(behind->moveCar);
  EXPECT_TRUE(behind->anim->GetBool("broken"));
  EXPECT_FALSE(behind->audioSEngine->enabled());
  EXPECT_TRUE(behind->audioSHit->enabled());
  EXPECT_EQ(behind->audioSHit->oneShotCount(), 1);
  const Vec3 stoppedAt = behind->transform().position();
  OneStep(10);
  EXPECT_EQ(behind->transform().position(), stoppedAt);
  EXPECT_TRUE(behind->anim->GetBool("broken"));
  EXPECT_TRUE(behind->gameObject()->activeSelf());
  behind->gameObject()->SetActive(false);
  EXPECT_FALSE(behind->anim->GetBool("broken"));
  EXPECT_FALSE(behind->carSet);
}

// The brake-only layer is looked at only when the first ray sees nothing; an object on the
// traffic layer without a collision kind is "something else" there, never a crash.
TEST_F(TrafficCarTest, TheBrakeRayAndObjectsOfOtherKinds) {
  struct Case {
    const char* what;
    bool trafficLayerObject, withKind;
    ECollisionType kind;
    bool brakeObject, slows;
  } cases[] = {
      {"brake obstacle within 6", false, false, ECollisionType::None, true, true},
      {"kindless body in front of it", true, false, ECollisionType::None, true, false},
      {"roadside object in front of it", true, true, ECollisionType::BorderChecker, true, false},
      {"car body without a driver", true, true, ECollisionType::RoadCar, true, false},
      {"kindless body alone", true, false, ECollisionType::None, false, false},
  };
  int plane = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CarAI* car = Released(plane, false);
    plane += 4;
    car->speed = 8;
    const Vec3 nose = car->transform().TransformPoint(car->rayOrigin);
    if (c.trafficLayerObject)
      MakeBlock(nose + Vec3(0, 0, 0.22f + 0.5f), CarAI::kTrafficLayer, c.kind, c.withKind);
    if (c.brakeObject) MakeBlock(nose + Vec3(0, 0, 3.5f), CarAI::kBrakeLayer, ECollisionType::None, false);
    engine::Physics::SyncTransforms();
    OneStep();
    if (c.slows) {
      EXPECT_NEAR(car->speed, 8 * 0.92f, 1e-4);
    } else {
      EXPECT_FLOAT_EQ(car->speed, 8);
    }
    EXPECT_TRUE(car->moveCar);
  }
}

TEST_F(TrafficCarTest, PauseSoundOnlyWhileMoving) {
  CarAI* car = Released(20, false);
  car->PauseSound(true);
  EXPECT_FALSE(car->audioSEngine->enabled());
  car->PauseSound(false);
  EXPECT_TRUE(car->audioSEngine->enabled());
  car->StopCar();
  car->PauseSound(false);
  EXPECT_FALSE(car->audioSEngine->enabled());
}

class TrafficPaintTest : public TrafficCarTest {
 protected:
  CarAIVisual* Paint(CarAI* car) {
    auto mat = std::make_shared<engine::Material>("Kalvero/CarPaintDirt", "paint");
    GameObject* bodyObject = GameObject::Create("Body", &car->transform());
    GameObject* cabinObject = GameObject::Create("Cabin", &car->transform());
    auto* body = bodyObject->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh(), mat);
    auto* cabin = cabinObject->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh(), mat);
    // Its parts are set before it is created (woken), as content sets them.
    GameObject* o = car->gameObject();
    const bool wasActive = o->activeSelf();
    o->SetActive(false);
    auto* v = o->AddComponent<CarAIVisual>();
    v->carParts = {body, cabin};
    o->SetActive(true);
    o->SetActive(wasActive);
    return v;
  }
};

TEST_F(TrafficPaintTest, ACarJoiningDirtIsDirtyAtOnceAndOneJoiningAsphaltClean) {
  struct Case {
    int roadType, roadTypeChange;
    float value;
  } cases[] = {{5, 0, 1}, {2, 1, 1}, {3, -1, 0}, {0, 1, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    road->road().roadType = c.roadType;
    road->road().roadTypeChange = c.roadTypeChange;
    CarAI* car = MakeTrafficCar();
    CarAIVisual* v = Paint(car);
    ASSERT_TRUE(car->SetCar(20, false, false));
    ASSERT_NE(v->material(), nullptr);
    EXPECT_FLOAT_EQ(v->material()->GetFloat("_Value"), c.value);
    // Both parts share the car's own copy, not the material they came with.
    auto* body = v->carParts[0].Get();
    auto* cabin = v->carParts[1].Get();
    EXPECT_EQ(body->sharedMaterial().get(), v->material());
    EXPECT_EQ(cabin->sharedMaterial().get(), v->material());
  }
}

TEST_F(TrafficPaintTest, BlendsTakeASecondAndACarSwitchedOffMidBlendStillBlendsLater) {
  CarAI* car = Released(20, false);
  car->speed = 0.01f;  // stays on the road for the whole test
  CarAIVisual* v = Paint(car);
  ASSERT_NE(v->material(), nullptr);
  // A trigger sends the car towards dirt.
  GameObject* zone = GameObject::Create("DirtZone");
  zone->AddComponent<ChangeAIVisual>()->nextColor = 1;
  zone->GetComponent<ChangeAIVisual>()->OnTriggerEnter(*car->GetComponent<engine::BoxCollider>());
  Step(15);
  EXPECT_GT(v->currentColor, 0.15f);
  EXPECT_LT(v->currentColor, 0.35f);
  // Switched off a quarter of the way, while the next blend is still held back; later, back on the road, a blend to clean must still run.
  car->gameObject()->SetActive(false);
  car->gameObject()->SetActive(true);
  v->NextColor(0);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(v->currentColor, 0);
  EXPECT_FLOAT_EQ(v->material()->GetFloat("_Value"), 0);
  // While a blend has only just begun, another request changes its target only.
  v->NextColor(1);
  Step(6);
  v->NextColor(0.5f);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(v->currentColor, 0.5f);
}

}  // namespace
