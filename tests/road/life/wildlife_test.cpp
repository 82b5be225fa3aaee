// Wildlife and waves: the dolphin's leap and splashes, the wave's rise and fall, the tumbleweed's
// hops, the eagle taking off once, and the fish's wiggle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/life/Dolphin.h"
#include "road/life/EagleStart.h"
#include "road/life/FishRotator.h"
#include "road/life/Tumbleweed.h"
#include "road/life/Wave.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;
using engine::Random;

namespace {

class WildlifeTest : public RoadLifeTest {};

float Pitch(const GameObject* o) {
  // The body only turns about x: its angle from the forward's climb and fall.
  const Vec3 f = o->transform().localRotation() * engine::kForward;
  return std::atan2(-f.y, f.z) * engine::kRad2Deg;
}

TEST_F(WildlifeTest, TheDolphinRestsThreeToFourSecondsLeapsThenRestsTwoMore) {
  GameObject* o = GameObject::Create("Dolphin");
  o->SetActive(false);
  GameObject* body = GameObject::Create("Body", &o->transform());
  GameObject* start = GameObject::Create("SplashStart", &o->transform());
  GameObject* end = GameObject::Create("SplashEnd", &o->transform());
  auto* d = o->AddComponent<Dolphin>();
  d->dolphinBody = body;
  d->splashStart = start;
  d->splashEnd = end;
  Random::Script({0.0});  // a rest of 3 s
  o->SetActive(true);
  Random::ClearScript();
  EXPECT_EQ(start->transform().localScale(), Vec3(0));
  StepSeconds(2.95);
  EXPECT_NEAR(engine::Angle(body->transform().localRotation(), engine::IdentityQuat()), 0, 1e-3);
  // The leap starts at 3 s; its splashes grow towards twice their size.
  float maxSplash = 0;
  bool moved = false;
  for (int f = 0; f < 60 * 3; ++f) {
    Step();
    maxSplash = std::max(maxSplash, start->transform().localScale().x);
    moved = moved || std::fabs(Pitch(body)) > 10;
  }
  EXPECT_TRUE(moved);
  EXPECT_GT(maxSplash, 1.5f);
  EXPECT_LE(maxSplash, 2.5f);
  EXPECT_EQ(start->transform().localScale(), Vec3(0));  // grown to twice its size, then gone at once
  EXPECT_EQ(end->transform().localScale(), Vec3(0));
  // Re-enabled mid-leap: back to the resting pose at once.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_NEAR(engine::Angle(body->transform().localRotation(), engine::IdentityQuat()), 0, 1e-3);
}

TEST_F(WildlifeTest, TheLeapsAngleRisesTo130AndFallsPast260) {
  GameObject* o = GameObject::Create("Dolphin");
  o->SetActive(false);
  GameObject* body = GameObject::Create("Body", &o->transform());
  auto* d = o->AddComponent<Dolphin>();
  d->dolphinBody = body;
  Random::Script({0.0});
  o->SetActive(true);
  Random::ClearScript();
  StepSeconds(3.0);
  // Record the written angle by the forward vector through the leap.
  std::vector<Vec3> forwards;
  for (int f = 0; f < 90; ++f) {
    Step();
    forwards.push_back(body->transform().localRotation() * engine::kForward);
  }
  // The leap turns the body about x through more than half a turn: forward swings to point back.
  float minZ = 1;
  for (const Vec3& v : forwards) minZ = std::min(minZ, v.z);
  EXPECT_LT(minZ, -0.5f);
  // Afterwards it rests 2 s at the final angle before the next leap resets it.
  const engine::Quat held = body->transform().localRotation();
  StepSeconds(1.5);
  EXPECT_NEAR(engine::Angle(body->transform().localRotation(), held), 0, 1e-3);
}

TEST_F(WildlifeTest, AWaveRisesOverTheFirstTenthRollsInAndSinksOverTheLast) {
  EXPECT_FLOAT_EQ(Wave::Rise(0.05f), 0.5f);
  EXPECT_FLOAT_EQ(Wave::Rise(0.5f), 1);
  EXPECT_NEAR(Wave::Rise(0.95f), 0.5f, 1e-5);
  GameObject* o = GameObject::Create("Wave");
  o->transform().SetLocalPosition({4, 0, 2});
  o->SetActive(false);
  o->AddComponent<Wave>();
  // x0 = 4, z0 = 2, x1 = x0 - 16, z1 towards -1, the slowest rate, a 1 s start delay.
  Random::Script({0.5, 0.5, 0.5, 0.5, 1.0, 0.0, 0.0});
  o->SetActive(true);
  Random::ClearScript();
  EXPECT_EQ(o->transform().localPosition(), Vec3(4, -0.65f, 2));
  StepSeconds(1.0);
  float highest = -1;
  for (int f = 0; f < 60 * 12; ++f) {
    Step();
    highest = std::max(highest, o->transform().localPosition().y);
  }
  EXPECT_NEAR(highest, -0.12f, 0.01f);
  // A cycle at rate 0.08 lasts 12.5 s; by then it is sunk and moving on to its next start.
  StepSeconds(1.0);
  EXPECT_LT(o->transform().localPosition().y, -0.6f);
}

TEST_F(WildlifeTest, ATumbleweedHopsOnlyFromTheGroundAndAtMostEveryOneToTwoSeconds) {
  GameObject* o = GameObject::Create("Tumbleweed");
  o->SetActive(false);
  GameObject* roll = GameObject::Create("Roll", &o->transform());
  auto* t = o->AddComponent<Tumbleweed>();
  t->tw = roll;
  o->SetActive(true);
  EXPECT_GE(t->nextJump, 0.3f);
  EXPECT_LE(t->nextJump, 0.7f);
  EXPECT_EQ(roll->transform().localPosition(), Vec3(0));
  int hops = 0;
  float lastHop = -10;
  float minGap = 100;
  for (int f = 0; f < 60 * 20; ++f) {
    const float before = t->nextJump;
    const float yBefore = roll->transform().localPosition().y;
    const float upBefore = t->upValue;
    Step();
    if (t->nextJump > before + 0.5f) {  // a hop was drawn
      // From the ground: low, and not on the way up.
      EXPECT_LT(yBefore, 0.5f);
      EXPECT_LE(upBefore, 0);
      const float now = static_cast<float>(engine::Time::time());
      if (hops > 0) minGap = std::min(minGap, now - lastHop);
      lastHop = now;
      ++hops;
    }
  }
  EXPECT_GE(hops, 8);
  EXPECT_GE(minGap, 1.0f - 0.05f);
  // It rolls on forwards at 3 a second.
  EXPECT_NEAR(roll->transform().localPosition().z, 60.0f, 1.0f);
}

TEST_F(WildlifeTest, TheEagleTakesOffOncePerPlacement) {
  GameObject* o = GameObject::Create("EaglePerch");
  o->SetActive(false);
  GameObject* eagle = GameObject::Create("Eagle", &o->transform());
  GameObject* shadow = GameObject::Create("Shadow", &o->transform());
  auto* anim = o->AddComponent<engine::Animator>(TrafficAnimator());
  auto* e = o->AddComponent<EagleStart>();
  e->eagle = eagle;
  e->eagleShadow = shadow;
  e->anim = anim;
  o->SetActive(true);
  EXPECT_FALSE(eagle->activeSelf());
  EXPECT_FALSE(shadow->activeSelf());
  EXPECT_FALSE(anim->enabled());
  e->OnTriggerEnter(*o->AddComponent<engine::SphereCollider>());
  EXPECT_TRUE(eagle->activeSelf() && shadow->activeSelf() && anim->enabled());
  StepSeconds(2.2);
  EXPECT_TRUE(o->activeSelf());
  StepSeconds(0.1);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_FALSE(eagle->activeSelf());
  EXPECT_FALSE(anim->enabled());
}

TEST_F(WildlifeTest, TheFishSwingsTwentyDegreesAndSpinsAt120) {
  GameObject* o = GameObject::Create("Fish");
  o->AddComponent<FishRotator>();
  float maxYaw = 0;
  for (int f = 0; f < 120; ++f) {
    Step();
    float yaw = engine::EulerAngles(o->transform().localRotation()).y;
    if (yaw > 180) yaw -= 360;
    maxYaw = std::max(maxYaw, std::fabs(yaw));
    EXPECT_NEAR(yaw, std::sin(static_cast<float>(engine::Time::time()) * 4) * 20, 0.05f);
  }
  EXPECT_NEAR(maxYaw, 20, 0.5f);
  EXPECT_NEAR(o->GetComponent<FishRotator>()->currentPosition.z, std::fmod(2 * 120.0f, 360.0f), 3);
}

}  // namespace
