// Bodies: kinematic moves, dynamic motion, switching kinds, copies made by Instantiate, the debug
// view, and the physics being there without any set-up.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Bodies : public PhysicsTest {};

TEST_F(Bodies, PhysicsComesWithTheWorldOnFirstUse) {
  EXPECT_EQ(world().GetSystem<PhysicsWorld>(), nullptr);
  // Adding the first collider is what brings the physics system into being.
  MakeBox("Box", Vec3(0));
  ASSERT_NE(world().GetSystem<PhysicsWorld>(), nullptr);
  EXPECT_EQ(&PhysicsWorld::Of(world()), world().GetSystem<PhysicsWorld>());
  EXPECT_EQ(physics().colliderCount(), 1);
  // Counted from here, as steps may already have run by this point.
  uint64_t steps = physics().stepCount();
  PhysicsSteps(3);
  EXPECT_EQ(physics().stepCount(), steps + 3);
  // A paused game runs no steps.
  world().clock().timeScale = 0;
  // With a time scale of 0 the frames pass but no simulated time builds up, so the count stays
  // where it was.
  PhysicsSteps(3);
  EXPECT_EQ(physics().stepCount(), steps + 3);
}

// The driver asks for 0.2 along z in each step. Before the fifth step the body has made four
// moves, so it sees 0.8, and afterwards it stands at 1.0.
TEST_F(Bodies, KinematicMoveLandsAfterTheStepAndGivesItsVelocity) {
  struct Driver : Component {
    Rigidbody* rb = nullptr;
    Vec3 seenAtStep{0};
    void FixedUpdate() override {
      // Read before the move is requested, so it records the pose the step starts from.
      seenAtStep = rb->position();
      rb->SetVelocity(Vec3(0));  // ignored: a kinematic body goes where it is moved
      rb->MovePosition(rb->position() + Vec3(0, 0, 0.2f));
      rb->MoveRotation(rb->rotation() * Euler(0, 1, 0));
    }
  };
  GameObject* car = MakeBox("Car", Vec3(0, 0.65f, 0));
  auto* rb = AddBody(car, true);
  auto* d = car->AddComponent<Driver>();
  d->rb = rb;
  PhysicsSteps(1);
  EXPECT_NEAR(car->transform().position().z, 0.2f, 1e-5f);
  EXPECT_NEAR(rb->position().z, 0.2f, 1e-5f);
  EXPECT_NEAR(car->transform().eulerAngles().y, 1, 1e-3f);
  PhysicsSteps(4);
  EXPECT_NEAR(d->seenAtStep.z, 0.8f, 1e-5f);  // the step sees the pose the last one left
  EXPECT_NEAR(car->transform().position().z, 1.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().z, 10, 1e-3f);  // 0.2 per 0.02 s
  // One degree per step is about 0.01745 rad, and over 0.02 s that gives about 0.873 rad/s.
  EXPECT_NEAR(rb->angularVelocity().y, 1 * kDeg2Rad / 0.02f, 1e-2f);
  // A teleport through the transform is not motion; the body reports it at once.
  car->transform().SetPosition(Vec3(50, 0.65f, 0));
  EXPECT_NEAR(rb->position().x, 50, 1e-5f);
  // With the driver off, nothing requests a move. Any velocity in the next step could come only
  // from the jump to x = 50 being mistaken for motion.
  d->SetEnabled(false);
  PhysicsSteps(1);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-6f);
  EXPECT_NEAR(car->transform().position().x, 50, 1e-5f);
  RaycastHit hit;
  // The query finds the shape at the new place too, not just the transform.
  ASSERT_TRUE(Physics::Raycast(Vec3(50, 10, 0), -kUp, 20, hit));
  EXPECT_EQ(hit.rigidbody(), rb);
}

TEST_F(Bodies, KinematicBodyPushesADynamicOneAndIsNotPushedBack) {
  MakeBox("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
  GameObject* crate = MakeBox("Crate", Vec3(0, 0.5f, 2));
  auto* crateBody = AddBody(crate, false);
  crateBody->SetMass(1);
  GameObject* car = MakeBox("Car", Vec3(0, 0.5f, -2));
  AddBody(car, true);
  car->AddComponent<Mover>()->step = Vec3(0, 0, 0.1f);
  PhysicsSteps(50);
  // The car covers exactly 50 times 0.1; a push back from the crate would show up as a shortfall
  // here.
  EXPECT_NEAR(car->transform().position().z, -2 + 5, 1e-4f);
  // The car's front ends at 3 + 0.5 = 3.5, so a crate touching it has its centre near 4. The bound
  // leaves room for some overlap, yet is well beyond the starting 2.
  EXPECT_GT(crate->transform().position().z, 3.4f);  // shoved ahead of the car
}

TEST_F(Bodies, DynamicBodyVelocityGravityAndSwitchingKinds) {
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SphereCollider>();
  // The second argument is the kinematic flag and the third is gravity, so this ball is dynamic
  // and drifts without falling.
  auto* rb = AddBody(ball, false, false);
  rb->SetVelocity(Vec3(1, 0, 0));
  // Fifty steps of 0.02 s make one second, so a speed of 1 moves it by 1.
  PhysicsSteps(50);
  EXPECT_NEAR(ball->transform().position().x, 1, 1e-3f);
  EXPECT_NEAR(ball->transform().position().y, 0, 1e-5f);
  rb->SetUseGravity(true);
  PhysicsSteps(50);
  // One second of free fall is about 4.9 down; the bound allows for the error of stepping.
  EXPECT_LT(ball->transform().position().y, -4.5f);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.1f);
  // Kinematic now: it stops and stays.
  rb->SetIsKinematic(true);
  Vec3 held = ball->transform().position();
  PhysicsSteps(10);
  EXPECT_EQ(ball->transform().position(), held);
  EXPECT_EQ(rb->velocity(), Vec3(0));
  // World gravity applies to the bodies that use it.
  rb->SetIsKinematic(false);
  Physics::SetGravity(Vec3(0));
  // Gravity is still switched on for this body, so staying at its height shows that the world
  // value was applied. Starting from rest rules out leftover speed.
  rb->SetVelocity(Vec3(0));
  PhysicsSteps(10);
  EXPECT_NEAR(ball->transform().position().y, held.y, 1e-4f);
}

TEST_F(Bodies, TriggerOnADynamicBodyRidesAlong) {
  GameObject* crate = MakeBox("Crate", Vec3(0, 10, 0));
  AddBody(crate, false);
  GameObject* sensor = MakeBox("Sensor", Vec3(0, 10, 0), Vec3(3), true);
  // The sensor has no body of its own; as a child it belongs to the crate's body.
  sensor->transform().SetParent(&crate->transform());
  PhysicsSteps(25);
  float y = crate->transform().position().y;
  EXPECT_LT(y, 9);  // half a second of free fall: 1.2 down
  // Queries between steps see the trigger where the body now is.
  EXPECT_NEAR(sensor->GetComponent<Collider>()->bounds().center.y, y, 1e-4f);
  RaycastHit hit;
  // Triggers have to be asked for with Collide. The sensor's top is at y + 1.5 and the crate's at
  // y + 0.5, so the ray from above meets the sensor first.
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 20, 0), -kUp, 30, hit, kAllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject(), sensor);
  EXPECT_NEAR(hit.point.y, y + 1.5f, 1e-3f);
  EXPECT_EQ(hit.rigidbody(), crate->GetComponent<Rigidbody>());
}

TEST_F(Bodies, BadSettingsAreRefusedWithALogLine) {
  GameObject* o = MakeBox("Box", Vec3(0));
  auto* rb = AddBody(o, false);
  const float nan = std::nanf("");
  // Compared as a difference, since the warning count is not reset here.
  int before = Log::WarningCount();
  rb->SetMass(0);
  rb->SetMass(-3);
  rb->SetMass(nan);
  rb->SetVelocity(Vec3(nan));
  rb->MovePosition(Vec3(nan));
  // A quaternion of zero length describes no rotation and cannot be normalised.
  rb->MoveRotation(Quat(0, 0, 0, 0));
  Physics::SetGravity(Vec3(0, nan, 0));
  // Three masses, a velocity, a position, a rotation and a gravity: one warning for each refused
  // call.
  EXPECT_EQ(Log::WarningCount(), before + 7);
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  // Stepping afterwards shows that no NaN got into the simulation, where it would spread to the
  // pose and velocity.
  PhysicsSteps(5);
  EXPECT_TRUE(physics_geometry::Finite(o->transform().position()));
  EXPECT_TRUE(physics_geometry::Finite(rb->velocity()));
}

TEST_F(Bodies, ADynamicBodyWithoutCollidersStillFalls) {
  GameObject* o = GameObject::Create("Loose");
  auto* rb = AddBody(o, false);
  // With no shape attached, the body still has to be stepped and its pose written back to the
  // transform.
  PhysicsSteps(50);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
  EXPECT_LT(o->transform().position().y, -4.5f);
}

TEST_F(Bodies, InstantiateCopiesSettingsButNotPhysicsState) {
  GameObject* car = MakeBox("Car", Vec3(0, 0, 0), Vec3(2, 1, 4));
  auto* rb = AddBody(car, true);
  rb->SetMass(900);
  car->GetComponent<BoxCollider>()->SetCenter(Vec3(0, 0.5f, 0));
  GameObject* wheel = GameObject::Create("Wheel", &car->transform());
  wheel->transform().SetLocalPosition(Vec3(1, 0, 1));
  auto* cap = wheel->AddComponent<CapsuleCollider>();
  cap->SetDirection(CapsuleCollider::kX);
  cap->SetIsTrigger(true);

  GameObject* copy = world().Instantiate(car, Vec3(20, 0, 0), IdentityQuat());
  auto* copyBox = copy->GetComponent<BoxCollider>();
  auto* copyBody = copy->GetComponent<Rigidbody>();
  ASSERT_NE(copyBox, nullptr);
  ASSERT_NE(copyBody, nullptr);
  EXPECT_EQ(copyBox->size(), Vec3(2, 1, 4));
  EXPECT_EQ(copyBox->center(), Vec3(0, 0.5f, 0));
  EXPECT_TRUE(copyBody->isKinematic());
  EXPECT_FLOAT_EQ(copyBody->mass(), 900);
  auto* copyCap = copy->transform().Find("Wheel")->gameObject()->GetComponent<CapsuleCollider>();
  EXPECT_TRUE(copyCap->isTrigger());
  EXPECT_EQ(copyCap->direction(), CapsuleCollider::kX);
  // The copied child must attach to the copied body. A link carried over from the original would
  // point at a body that is destroyed further down.
  EXPECT_EQ(copyCap->attachedRigidbody(), copyBody);
  // A box and a capsule for each of the two cars.
  EXPECT_EQ(physics().colliderCount(), 4);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(20, 10, 0), -kUp, 20, hit));
  EXPECT_EQ(hit.collider, copyBox);
  // The box centre is raised by 0.5 and half its height is 0.5, so the top lies at 1.
  EXPECT_NEAR(hit.point.y, 1, 1e-4f);
  // The original goes; the copy stays and still works.
  world().DestroyImmediate(car);
  EXPECT_EQ(physics().colliderCount(), 2);
  copy->AddComponent<Mover>()->step = Vec3(0, 0, 1);
  PhysicsSteps(2);
  // Two steps of 1 bring the copy to z = 2, so its box, 4 long, spans z from 0 to 4 under the ray.
  EXPECT_TRUE(Physics::Raycast(Vec3(20, 10, 2), -kUp, 20, hit));
  EXPECT_EQ(hit.collider, copyBox);
}

TEST_F(Bodies, CollidersJoinAndLeaveTheirBody) {
  GameObject* o = MakeBox("Thing", Vec3(0));
  auto* box = o->GetComponent<BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  // A body added after the collider still takes it over, so the order of adding the two does not
  // matter.
  auto* rb = AddBody(o, true);
  EXPECT_EQ(box->attachedRigidbody(), rb);
  // Disabling the body lets go of its colliders without removing them, and enabling it claims them
  // again.
  rb->SetEnabled(false);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  rb->SetEnabled(true);
  EXPECT_EQ(box->attachedRigidbody(), rb);
  // Re-parenting under another body moves it over at the next sync.
  GameObject* other = GameObject::Create("Other");
  auto* otherBody = AddBody(other, false, false);
  GameObject* child = MakeBox("Child", Vec3(0, 5, 0));
  EXPECT_EQ(child->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  child->transform().SetParent(&other->transform());
  // Changing the parent only alters the hierarchy; the sync makes the physics look up the owning
  // body again without running a step.
  Physics::SyncTransforms();
  EXPECT_EQ(child->GetComponent<Collider>()->attachedRigidbody(), otherBody);
  world().Destroy(rb);
  // Destroy is deferred, so a step has to pass before the body is gone. The box itself stays and
  // ends up without a body.
  PhysicsSteps(1);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(Bodies, DebugViewIsOffUntilAskedAndFollowsTheColliders) {
  MakeBox("Box", Vec3(0));
  EXPECT_FALSE(Physics::debugDraw());
  EXPECT_TRUE(Physics::DebugLines().empty());
  Physics::SetDebugDraw(true);
  const auto& lines = Physics::DebugLines();
  ASSERT_EQ(lines.size(), 12u);  // a box's edges
  for (auto& l : lines) {
    // Each edge of a unit box at the origin starts at a corner, where x is either -0.5 or 0.5.
    EXPECT_NEAR(std::fabs(l.from.x), 0.5f, 1e-4f);
    EXPECT_NEAR(glm::length(l.to - l.from), 1, 1e-4f);
  }
  // Taken by value, so the comparison below does not depend on what later calls do to the list.
  Vec4 solid = lines[0].color;
  MakeBox("Zone", Vec3(5, 0, 0), Vec3(1), true);
  const auto& more = Physics::DebugLines();
  // Two boxes of 12 edges each, so index 12 is the first line of the trigger.
  ASSERT_EQ(more.size(), 24u);
  EXPECT_NE(more[12].color, solid);  // triggers stand out
  Physics::SetDebugDraw(false);
  EXPECT_TRUE(Physics::DebugLines().empty());
}

}  // namespace
}  // namespace physics_test
