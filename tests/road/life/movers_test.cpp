// Roadside movers and the learner park: where a mover starts and how fast it goes, leaving the
// road, robots on their routes, the manager's order and waits, and the park's exit.
#include <gtest/gtest.h>

#include "car/CarObject.h"
#include "engine/core/random.h"
#include "road/life/LearnerBackMain.h"
#include "road/life/LearnerRobot.h"
#include "road/life/LearnerRobotsManager.h"
#include "road/life/LearnerRobotsRoute.h"
#include "road/life/ObjectAI.h"
#include "road/life/PathAI.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;
using engine::Random;

namespace {

// Puts movers, robots, the robots' manager and the exit through short headless scenes and checks
// the public fields and positions they leave behind. Two fixtures build the actors: this one makes
// movers, ParkTest makes routes and robots. Movers and robots switch themselves off when created
// and stay off until SetCar starts them, after which only physics steps advance them. Random
// choices are pinned with Random::Script before the call that draws them, and scene changes are
// read from the recording links.
class RoadsideMoverTest : public RoadLifeTest {
 protected:
  template <class T = ObjectAI>
  T* MakeMover(const char* name = "Mover") {
    GameObject* o = GameObject::Create(name);
    auto* m = o->AddComponent<T>();
    // The mover is already off here, having switched itself off on waking, so both audio sources
    // are attached before SetCar needs them.
    m->audioSEngine = o->AddComponent<engine::AudioSource>();
    m->audioSHit = GameObject::Create("Hit", &o->transform())->AddComponent<engine::AudioSource>();
    return m;
  }
};

TEST_F(RoadsideMoverTest, MoversStartFivePlanesBackAndGoTheirWayAtTheirSpeed) {
  StraightRoad road(30);
  struct Case {
    bool isLeft;
    float speed, sideX, headingZ;
  } cases[] = {{false, 10, 1, 1}, {true, 4, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isLeft ? "left" : "right");
    ObjectAI* m = MakeMover();
    EXPECT_FALSE(m->gameObject()->activeSelf());  // off until started
    Random::Script({0.0, 0.5, 1.0});  // offset, pitch, playback position
    ASSERT_TRUE(m->SetCar(25, c.isLeft, false));
    Random::ClearScript();
    // SetCar gets plane 25 and the mover stands five planes back, on 20, whose marker lies at z =
    // -10 + 2 * 20 = 30.
    EXPECT_EQ(m->currentPlane, 20);
    // Scripted numbers act as fractions of a range, so the 0.0 gives the smallest offset, 2.1.
    EXPECT_FLOAT_EQ(m->offset, 2.1f);
    EXPECT_FLOAT_EQ(m->speed, c.speed);
    EXPECT_FLOAT_EQ(m->rot, c.speed * 0.5f);
    EXPECT_TRUE(m->gameObject()->activeSelf());
    EXPECT_TRUE(m->carSet && m->moveCar);
    EXPECT_NEAR(m->audioSEngine->pitch(), 0.975f, 1e-5);
    EXPECT_FALSE(m->audioSHit->enabled());
    const Vec3 marker = road.Marker(20);
    // The offset itself stays positive for both sides; a left mover subtracts it from the marker's
    // x, a right one adds it.
    EXPECT_NEAR(m->transform().position().x, marker.x + c.sideX * 2.1f, 1e-4);
    EXPECT_NEAR(m->transform().position().z, marker.z, 1e-4);
    const float z0 = m->transform().position().z;
    OneStep(10);
    // Ten steps of 0.02 s make 0.2 s, so the right mover covers 2 units and the left one 0.8.
    // Multiplying by headingZ turns the left mover's backward travel positive, so one check serves
    // both.
    EXPECT_NEAR((m->transform().position().z - z0) * c.headingZ, c.speed * 0.2f, 0.05f);
  }
}

TEST_F(RoadsideMoverTest, AMoverLeavesWhenItsMarkersAreRecycledAndPathAIIsNeverStarted) {
  StraightRoad road(30);
  ObjectAI* m = MakeMover();
  // With 30 planes the last marker, plane 29, is at z = 48. Plane 28 is at 46, so the 6 units
  // covered in 0.6 s carry the mover beyond it.
  ASSERT_TRUE(m->SetCar(road.road().planeNumber + 3, false, false));  // starts on plane 28
  OneStep(30);  // ten units a second: past the front within a fraction of a second
  EXPECT_FALSE(m->gameObject()->activeSelf());
  EXPECT_FALSE(m->carSet);
  EXPECT_FALSE(m->audioSEngine->enabled());
  PathAI* path = MakeMover<PathAI>("Path");
  Step(10);
  EXPECT_FALSE(path->gameObject()->activeSelf());
  // SetCar reports failure through its result when the plane five back does not exist: 2 - 5 = -3.
  // Callers have to check it, as no exception signals the refusal.
  EXPECT_FALSE(m->SetCar(2, false, false));  // plane -3 has no marker
}

class ParkTest : public RoadLifeTest {
 protected:
  LearnerRobotsRoute* Route(std::initializer_list<Vec3> points) {
    GameObject* o = GameObject::Create("Route");
    // Kept off until the waypoints exist, because the component gathers its children when it
    // wakes.
    o->SetActive(false);
    for (const Vec3& p : points) GameObject::Create("Waypoint", &o->transform())->transform().SetPosition(p);
    auto* r = o->AddComponent<LearnerRobotsRoute>();
    o->SetActive(true);
    return r;
  }
  LearnerRobot* Robot(const char* name = "Robot") {
    GameObject* o = GameObject::Create(name);
    auto* r = o->AddComponent<LearnerRobot>();
    r->audioSEngine = o->AddComponent<engine::AudioSource>();
    return r;
  }
};

TEST_F(ParkTest, ARouteIsItsChildrenInOrderAndTheOriginPastTheEnd) {
  LearnerRobotsRoute* r = Route({{1, 0, 5}, {2, 0, 9}});
  ASSERT_EQ(r->waypoints.size(), 2u);
  EXPECT_EQ(r->GetWaypointPosition(1), Vec3(2, 0, 9));
  // Index 2 is one past the last waypoint. The origin doubles as the end marker, which is how a
  // robot learns that its route is over.
  EXPECT_EQ(r->GetWaypointPosition(2), Vec3(0));
  EXPECT_EQ(r->GetWaypointPosition(-1), Vec3(0));
}

TEST_F(ParkTest, ARobotDrivesItsRouteToTheEndAndSwitchesOff) {
  LearnerRobotsRoute* route = Route({{0, 0, 10}, {6, 0, 16}, {6, 0, 26}});
  LearnerRobot* robot = Robot();
  EXPECT_FALSE(robot->gameObject()->activeSelf());
  robot->SetCar({0, 0, 1}, route);
  EXPECT_TRUE(robot->gameObject()->activeSelf());
  EXPECT_GT(robot->transform().forward().z, 0.99f);
  int reached = 0;
  // At most 1000 steps, or 20 s, so a robot that fails to finish ends the loop and fails the
  // checks below instead of hanging the test.
  for (int s = 0; s < 50 * 20 && robot->gameObject()->activeSelf(); ++s) {
    OneStep();
    reached = std::max(reached, robot->currentPoint);
  }
  EXPECT_FALSE(robot->gameObject()->activeSelf());
  // Three waypoints have indices 0 to 2, so reaching 3 means each was passed and the robot asked
  // for one beyond the end.
  EXPECT_EQ(reached, 3);
  EXPECT_LT(engine::Distance(robot->transform().position(), Vec3(6, 0, 26)), 1.5f);
  EXPECT_FALSE(robot->audioSEngine->enabled());
}

TEST_F(ParkTest, EmptyRoutesAndAWaypointAtTheOriginEndARide) {
  LearnerRobot* robot = Robot();
  // With no waypoints, index 0 already yields the origin, so the ride ends in the first step.
  robot->SetCar({0, 0, 3}, Route({}));
  OneStep();
  EXPECT_FALSE(robot->gameObject()->activeSelf());
  // A waypoint exactly at the origin ends the route there, before the waypoints after it.
  LearnerRobotsRoute* route = Route({{0, 0, 5}, {0, 0, 0}, {0, 0, -9}});
  robot->SetCar({0, 0, 2}, route);
  for (int s = 0; s < 200 && robot->gameObject()->activeSelf(); ++s) OneStep();
  EXPECT_FALSE(robot->gameObject()->activeSelf());
  // Waypoint 0 was passed and the ride ended on index 1; the one at z = -9 was not headed for.
  EXPECT_EQ(robot->currentPoint, 1);
}

TEST_F(ParkTest, TheManagerStartsRobotsInOrderAndWaitsForABusyOne) {
  GameObject* gate = GameObject::Create("Gate");
  // The gate stays off while robots and routes are filled in, so the manager's first wait starts
  // only at SetActive(true) below.
  gate->SetActive(false);
  gate->transform().SetPosition({3, 0, 0});
  auto* manager = gate->AddComponent<LearnerRobotsManager>();
  // A long route: robots stay busy for the whole test.
  LearnerRobotsRoute* route = Route({{3, 0, 500}});
  LearnerRobot* a = Robot("A");
  LearnerRobot* b = Robot("B");
  manager->robots = {a, b};
  manager->routes = {route};
  Random::Script({0.0, 0.0, 0.0, 0.0, 0.0});  // first wait 1 s, then every wait after a start 3 s
  gate->SetActive(true);
  StepSeconds(0.95);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  StepSeconds(0.1);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_EQ(manager->currentIndex, 1);
  // Robots set off from the manager's own position, so shortly after its start A is still close to
  // the gate.
  EXPECT_LT(engine::Distance(a->transform().position(), Vec3(3, 0, 0)), 0.5f);
  StepSeconds(3.0);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  // Starting B, the last of two robots, wraps the index back to 0, so A is next in line even
  // though it is still driving.
  EXPECT_EQ(manager->currentIndex, 0);
  Random::ClearScript();
  // A still busy: looked at again every 2 s; started again once it is free.
  StepSeconds(3.5);
  EXPECT_EQ(manager->currentIndex, 0);
  a->gameObject()->SetActive(false);
  // The manager found A busy at about 7 s and looks again at about 9 s. This wait runs from 7.55 s
  // to 9.6 s, so it covers that second look.
  StepSeconds(2.05);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(manager->currentIndex, 1);
}

TEST_F(ParkTest, OnlyThePlayersCarLeavesByTheExit) {
  GameObject* exit = GameObject::Create("Exit");
  auto* back = exit->AddComponent<LearnerBackMain>();
  GameObject* other = GameObject::Create("Robot");
  auto* otherCollider = other->AddComponent<engine::BoxCollider>();
  back->OnTriggerEnter(*otherCollider);
  EXPECT_EQ(links.Count("LoadMain"), 0);
  // The car: a body whose model (with the car model component) is a child.
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* carCollider = car->AddComponent<engine::BoxCollider>();
  GameObject::Create("Model", &car->transform())->AddComponent<CarObject>();
  // The collider handed over belongs to the body, while the component that marks the player's car
  // sits on its child, so the exit has to search below the collider's object.
  back->OnTriggerEnter(*carCollider);
  EXPECT_EQ(links.Count("LoadMain"), 1);
}

}  // namespace
