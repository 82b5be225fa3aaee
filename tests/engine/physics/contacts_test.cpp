// Contact events: enter once, stay while touching, exit once; what a collision tells; triggers;
// objects switched off or destroyed mid-contact; the layer matrix.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

class Contacts : public PhysicsTest {
 protected:
  // A kinematic "car" 1 x 1 x 2 at z = -3, driving forward 0.1 per step into a wall 1 thick at z = 0.
  void SetUp() override {
    car = MakeBox("Car", Vec3(0, 0, -3), Vec3(1, 1, 2));
    carBody = AddBody(car, true);
    mover = car->AddComponent<Mover>();
    mover->step = Vec3(0, 0, 0.1f);
    carLog = car->AddComponent<Recorder>();
    wall = MakeBox("Wall", Vec3(0), Vec3(4, 2, 1));
    wallLog = wall->AddComponent<Recorder>();
  }
  GameObject* car = nullptr;
  GameObject* wall = nullptr;
  Rigidbody* carBody = nullptr;
  Mover* mover = nullptr;
  Recorder* carLog = nullptr;
  Recorder* wallLog = nullptr;
};

TEST_F(Contacts, KinematicCarThroughStaticBoxEntersOnceStaysThenExitsOnce) {
  // Front reaches z = -0.5 after 15 steps; the back leaves z = 0.5 after 45.
  PhysicsSteps(14);
  EXPECT_TRUE(carLog->events.empty());
  PhysicsSteps(50);
  EXPECT_EQ(carLog->Count("enter:Wall"), 1);
  EXPECT_EQ(carLog->Count("exit:Wall"), 1);
  EXPECT_EQ(wallLog->Count("enter:Car"), 1);
  EXPECT_EQ(wallLog->Count("exit:Car"), 1);
  int stays = carLog->Count("stay:Wall");
  EXPECT_GE(stays, 28);
  EXPECT_LE(stays, 32);
  // In order: enter, the stays, exit.
  EXPECT_EQ(carLog->events.front(), "enter:Wall");
  EXPECT_EQ(carLog->events.back(), "exit:Wall");
  EXPECT_EQ(wallLog->events.size(), carLog->events.size());
}

TEST_F(Contacts, CollisionDescribesTheOtherSideAndTheContact) {
  carBody->SetMass(1200);
  PhysicsSteps(16);
  ASSERT_EQ(wallLog->Count("enter:Car"), 1);
  const Collision& seenByWall = wallLog->last;
  EXPECT_EQ(seenByWall.gameObject, car);
  EXPECT_EQ(seenByWall.rigidbody, carBody);
  EXPECT_EQ(seenByWall.transform, &car->transform());
  EXPECT_FLOAT_EQ(seenByWall.otherMass, 1200);
  ASSERT_GT(seenByWall.contactCount(), 0);
  // Normals point at the receiver: the wall sees the car coming from -z.
  for (auto& c : wallLog->lastContacts) {
    EXPECT_NEAR(c.normal.z, 1, 1e-3f);  // from the car (at -z) towards the wall
    EXPECT_EQ(c.thisCollider, wall->GetComponent<Collider>());
    EXPECT_NEAR(c.point.z, -0.5f, 0.2f);
  }
  const Collision& seenByCar = carLog->last;
  EXPECT_EQ(seenByCar.gameObject, wall);
  EXPECT_EQ(seenByCar.rigidbody, nullptr);
  EXPECT_FLOAT_EQ(seenByCar.otherMass, 0);
  ASSERT_GT(seenByCar.contactCount(), 0);
  EXPECT_NEAR(seenByCar.GetContact(0).normal.z, -1, 1e-3f);  // pushes the car back
  // The car moves 0.1 per 0.02 s: 5 units per second relative to the wall.
  EXPECT_NEAR(glm::length(seenByCar.relativeVelocity), 5, 1e-3f);
  EXPECT_NEAR(seenByCar.relativeVelocity.z, 5, 1e-3f);
  EXPECT_NEAR(seenByWall.relativeVelocity.z, -5, 1e-3f);
}

TEST_F(Contacts, ColliderOnAChildReportsToTheBodyObjectToo) {
  // The body's object has no collider of its own; its child has.
  GameObject* truck = GameObject::Create("Truck");
  truck->transform().SetPosition(Vec3(10, 0, -3));
  AddBody(truck, true);
  truck->AddComponent<Mover>()->step = Vec3(0, 0, 0.1f);
  auto* truckLog = truck->AddComponent<Recorder>();
  GameObject* cab = MakeBox("Cab", Vec3(10, 0, -3), Vec3(1));
  cab->transform().SetParent(&truck->transform());
  auto* cabLog = cab->AddComponent<Recorder>();
  GameObject* post = MakeBox("Post", Vec3(10, 0, 0));
  auto* postLog = post->AddComponent<Recorder>();
  PhysicsSteps(30);
  EXPECT_EQ(truckLog->Count("enter:Post"), 1);
  EXPECT_EQ(cabLog->Count("enter:Post"), 1);
  EXPECT_EQ(postLog->Count("enter:Cab"), 1);  // named by the collider
  EXPECT_EQ(postLog->last.gameObject, truck);   // but the object is the body's
  EXPECT_EQ(postLog->last.collider, cab->GetComponent<Collider>());
}

TEST_F(Contacts, TriggerVolumeReportsToBothSidesAndDoesNotStopTheCar) {
  wall->GetComponent<BoxCollider>()->SetIsTrigger(true);
  PhysicsSteps(60);
  EXPECT_EQ(carLog->Count("tenter:Wall"), 1);
  EXPECT_EQ(carLog->Count("texit:Wall"), 1);
  EXPECT_EQ(wallLog->Count("tenter:Car"), 1);
  EXPECT_EQ(wallLog->Count("texit:Car"), 1);
  EXPECT_GT(wallLog->Count("tstay:Car"), 20);
  EXPECT_EQ(carLog->CountPrefix("enter:"), 0);
  EXPECT_NEAR(car->transform().position().z, -3 + 60 * 0.1f, 1e-3f);
}

TEST_F(Contacts, StaticTriggerAgainstStaticColliderIsSilent) {
  GameObject* zone = MakeBox("Zone", Vec3(0), Vec3(3), true);
  auto* zoneLog = zone->AddComponent<Recorder>();
  PhysicsSteps(3);
  EXPECT_TRUE(zoneLog->events.empty());
  EXPECT_TRUE(wallLog->events.empty());
}

struct SwitchOffOnEnter : Component {
  GameObject* target = nullptr;
  bool collider = false;  // disable the collider only, else the whole object
  int enters = 0;
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    if (collider) other.SetEnabled(false);
    else target->SetActive(false);
  }
};

TEST_F(Contacts, SwitchingAnObjectOffMidContactSendsExitToBothSides) {
  PhysicsSteps(20);
  ASSERT_EQ(carLog->Count("enter:Wall"), 1);
  wall->SetActive(false);
  // Exit at once, while both still exist, and only once.
  EXPECT_EQ(carLog->Count("exit:Wall"), 1);
  EXPECT_EQ(wallLog->Count("exit:Car"), 1);
  EXPECT_EQ(carLog->last.contactCount(), 0);
  PhysicsSteps(3);
  EXPECT_EQ(carLog->Count("exit:Wall"), 1);
  EXPECT_EQ(carLog->events.back(), "exit:Wall");
  // Back on while still overlapping: a new contact.
  wall->SetActive(true);
  PhysicsSteps(1);
  EXPECT_EQ(carLog->Count("enter:Wall"), 2);
}

TEST_F(Contacts, DestroyingAnObjectMidContactSendsExitAndLeavesNothingBehind) {
  PhysicsSteps(20);
  ASSERT_EQ(carLog->Count("enter:Wall"), 1);
  GameObject::Destroy(wall);
  PhysicsSteps(1);  // destroyed at the end of this frame
  EXPECT_EQ(carLog->Count("exit:Wall"), 1);
  EXPECT_EQ(physics().touchingPairCount(), 0);
  size_t before = carLog->events.size();
  PhysicsSteps(5);
  EXPECT_EQ(carLog->events.size(), before);
  // Destroying the car's side as well: nothing left to report to, nothing crashes.
  GameObject::Destroy(car);
  PhysicsSteps(2);
  EXPECT_EQ(physics().colliderCount(), 0);
}

TEST_F(Contacts, ObjectSwitchedOffInsideItsOwnEnterHandler) {
  wall->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* sw = car->AddComponent<SwitchOffOnEnter>();
  sw->target = wall;
  PhysicsSteps(30);
  EXPECT_EQ(sw->enters, 1);
  // The wall heard its enter too (both sides of one event), then the exit.
  EXPECT_EQ(wallLog->Count("tenter:Car"), 1);
  EXPECT_EQ(wallLog->Count("texit:Car"), 1);
  EXPECT_EQ(carLog->Count("texit:Wall"), 1);
  EXPECT_EQ(carLog->Count("tstay:Wall"), 0);
}

TEST_F(Contacts, PickupDisablingItsColliderInTheHandlerEndsThePair) {
  wall->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* sw = car->AddComponent<SwitchOffOnEnter>();
  sw->collider = true;
  PhysicsSteps(30);
  EXPECT_EQ(sw->enters, 1);
  EXPECT_EQ(carLog->Count("texit:Wall"), 1);
  EXPECT_EQ(carLog->Count("tstay:Wall"), 0);
  EXPECT_FALSE(wall->GetComponent<BoxCollider>()->inWorld());
  wall->GetComponent<BoxCollider>()->SetEnabled(true);
  PhysicsSteps(1);
  EXPECT_EQ(sw->enters, 2);
}

TEST_F(Contacts, LayersThatDoNotCollideNeverReport) {
  car->SetLayer(8);
  wall->SetLayer(9);
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  PhysicsSteps(25);
  EXPECT_TRUE(carLog->events.empty());
  // Back on while overlapping: the pair is found again at the next step.
  Physics::IgnoreLayerCollision(8, 9, false);
  PhysicsSteps(1);
  EXPECT_EQ(carLog->Count("enter:Wall"), 1);
  // Moving the wall to an ignored layer mid-contact ends it.
  Physics::IgnoreLayerCollision(8, 10);
  wall->SetLayer(10);
  PhysicsSteps(1);
  EXPECT_EQ(carLog->Count("exit:Wall"), 1);
}

TEST_F(Contacts, LayerNumbersOutsideTheRangeAreRefused) {
  int warnings = Log::WarningCount();
  Physics::IgnoreLayerCollision(3, 32);
  Physics::IgnoreLayerCollision(-1, 3);
  EXPECT_EQ(Log::WarningCount(), warnings + 2);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
}

TEST_F(Contacts, DynamicBodyFallsOntoTheGroundAndRests) {
  GameObject* ground = MakeBox("Ground", Vec3(20, -0.5f, 0), Vec3(10, 1, 10));
  GameObject* crate = MakeBox("Crate", Vec3(20, 3, 0), Vec3(1));
  Rigidbody* rb = AddBody(crate, false);
  rb->SetMass(5);
  auto* crateLog = crate->AddComponent<Recorder>();
  auto* groundLog = ground->AddComponent<Recorder>();
  PhysicsSteps(150);
  Vec3 p = crate->transform().position();
  EXPECT_NEAR(p.y, 0.5f, 0.05f);
  EXPECT_NEAR(p.x, 20, 0.05f);
  EXPECT_EQ(crateLog->Count("enter:Ground"), 1);
  EXPECT_EQ(crateLog->Count("exit:Ground"), 0);
  EXPECT_FLOAT_EQ(groundLog->last.otherMass, 5);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
  EXPECT_GT(groundLog->Count("stay:Crate"), 100);  // resting contact does not flicker
}

TEST_F(Contacts, ImpactSpeedIsTheRelativeVelocityOnEnter) {
  struct FirstHit : Component {
    float speed = -1;
    void OnCollisionEnter(const Collision& c) override {
      if (speed < 0) speed = glm::length(c.relativeVelocity);
    }
  };
  MakeBox("Floor", Vec3(40, -0.5f, 0), Vec3(10, 1, 10));
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition(Vec3(40, 5.5f, 0));
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  AddBody(ball, false);
  auto* hit = ball->AddComponent<FirstHit>();
  PhysicsSteps(100);
  EXPECT_NEAR(hit->speed, std::sqrt(2 * 9.81f * 5), 0.6f);
}

TEST_F(Contacts, ComponentsWithoutHandlersAreLeftAlone) {
  // A component overriding nothing has no handler bits; dispatch must skip it (no crash, no call).
  struct Plain : Component {};
  auto* p = car->AddComponent<Plain>();
  EXPECT_EQ(p->handlers() & (kHandlerCollisionEnter | kHandlerTriggerEnter), 0u);
  EXPECT_NE(carLog->handlers() & kHandlerCollisionEnter, 0u);
  PhysicsSteps(20);
  EXPECT_EQ(carLog->Count("enter:Wall"), 1);
}

}  // namespace
}  // namespace physics_test
