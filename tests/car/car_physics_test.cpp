// The car on real colliders: a kinematic body moved each step, and the two downward rays reading
// the road's tags.
#include "car_test_support.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace cartest {
namespace {

// The ground comes from the physics layer here.
class PhysicsGround : public RecordingLinks {
 public:
  GroundHit ProbeGround(const engine::Vec3& front, const engine::Vec3& back) override {
    return CarLinks::ProbeGround(front, back);
  }
};

class CarPhysicsTest : public CarTest {
 protected:
  PhysicsGround ground;
  void SetUp() override {
    CarTest::SetUp();
    CarLinks::Set(&ground);
  }
  engine::GameObject* Slab(const std::string& tag, float zFrom, float zTo) {
    engine::GameObject* slab = world().CreateObject("Slab " + tag);
    slab->SetTag(tag);
    slab->transform().SetPosition({0, -0.5f, (zFrom + zTo) / 2});
    slab->AddComponent<engine::BoxCollider>()->SetSize({20, 1, zTo - zFrom});
    return slab;
  }
};

TEST_F(CarPhysicsTest, TheBodyMovesKinematicallyAndTheRaysReadTheRoad) {
  Slab("Asphalt", -10, 60);
  Slab("Motel", 60, 200);
  Slab("Untagged", 200, 260);
  engine::Rigidbody* body = nullptr;
  ground.currentCar = 0;
  StartRun([&](CarMovement& c) {
    body = c.gameObject()->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    c.gameObject()->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.2f, 4});
  });
  car = CarMovement::Instance;
  ASSERT_EQ(car->rb, body);
  SkipStartDelay();
  EXPECT_TRUE(car->onAsphalt);
  EXPECT_FALSE(car->onMotel);
  EXPECT_NEAR(car->transform().position().y, 0.65f, 1e-4f);
  const float z0 = car->transform().position().z;
  StepSeconds(0.5);
  EXPECT_GT(car->transform().position().z, z0 + 5);
  EXPECT_NEAR(body->position().z, car->transform().position().z, 1e-4f);

  // Onto the motel's ground: the limit drops to 1.
  while (car->transform().position().z < 100) Step();
  EXPECT_TRUE(car->onAsphalt);
  EXPECT_TRUE(car->onMotel);
  StepSeconds(1);
  EXPECT_LE(engine::Magnitude(car->targetVelocity), 1 + car->acceleration * 0.02f + 1e-4f);

  // Ground without a road tag: on the ground but not on asphalt.
  while (car->transform().position().z < 215) Step();
  EXPECT_FALSE(car->onAsphalt);
  EXPECT_FLOAT_EQ(car->offRoadTime, 0);

  // Past the end of everything, far from the road anchor: the run ends at once.
  while (car->transform().position().z < 265 && !car->gameEnded) Step();
  StepSeconds(0.1);
  EXPECT_TRUE(car->gameEnded);
  EXPECT_GT(car->offRoadTime, 0);
}

TEST_F(CarPhysicsTest, ResetPutsTheBodyBackOnTheStartLane) {
  Slab("Asphalt", -10, 400);
  StartRun([&](CarMovement& c) {
    auto* body = c.gameObject()->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    c.gameObject()->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.2f, 4});
  });
  car = CarMovement::Instance;
  SkipStartDelay();
  StepSeconds(1);
  car->RestartLevel();
  Step();
  EXPECT_NEAR(car->transform().position().x, 1.25f, 1e-3f);
  EXPECT_LT(car->transform().position().z, 1);
  EXPECT_NEAR(car->rb->position().z, car->transform().position().z, 1e-4f);
}

}  // namespace
}  // namespace cartest
