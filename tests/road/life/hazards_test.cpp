// Moving hazards and flying debris: the crossing's train and barriers, the tractor's run and what
// stops it, trailer loads and their sounds, tyre stacks and the flight of knocked pieces.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "road/life/ConeFlying.h"
#include "road/life/TireStack.h"
#include "road/life/Tractor.h"
#include "road/life/TractorAnimation.h"
#include "road/life/TractorCollision.h"
#include "road/life/Train.h"
#include "road/life/TrailerCollision.h"
#include "road/life/TrailerHitSound.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;
using engine::Random;

namespace {

class MovingHazardTest : public RoadLifeTest {
 protected:
  // Builds a contact by hand so that OnCollisionEnter can be called directly, without a physics
  // step. The collider is looked up on the other object and is null if it has none. A mass of 0
  // stands for something without a body, such as the road.
  engine::Collision Contact(GameObject* other, const Vec3& relativeVelocity = Vec3(0), float otherMass = 0) {
    engine::Collision c;
    c.gameObject = other;
    c.transform = &other->transform();
    c.collider = other->GetComponent<engine::Collider>();
    c.relativeVelocity = relativeVelocity;
    c.otherMass = otherMass;
    return c;
  }
};

// The Euler z angle (degrees, -180 ... 180) of a barrier's local rotation about its own yaw.
float BarrierAngle(const GameObject* barrier, float yaw) {
  // The inverse yaw is multiplied from the left to take off the direction the barrier faces, 0 for
  // the first and 180 for the second. What remains is the lift about z, so both barriers can be
  // compared with the same angles.
  const engine::Quat unyawed = glm::inverse(engine::Euler(0, yaw, 0)) * barrier->transform().localRotation();
  float z = engine::EulerAngles(unyawed).z;
  return z > 180 ? z - 360 : z;
}

TEST_F(MovingHazardTest, TheTrainCrossesToJustPastMinus70WhileTheBarriersClose) {
  GameObject* crossing = GameObject::Create("Crossing");
  // The crossing stays off until its fields are filled in, because activation is what hides the
  // train and opens the barriers.
  crossing->SetActive(false);
  GameObject* trainObject = GameObject::Create("Train", &crossing->transform());
  GameObject* b1 = GameObject::Create("B1", &crossing->transform());
  GameObject* b2 = GameObject::Create("B2", &crossing->transform());
  auto* train = crossing->AddComponent<Train>();
  train->train = trainObject;
  train->barrier1 = b1;
  train->barrier2 = b2;
  train->speed = 30;
  crossing->SetActive(true);
  EXPECT_FALSE(trainObject->activeSelf());
  EXPECT_NEAR(BarrierAngle(b1, 0), 0, 1e-3);
  EXPECT_NEAR(BarrierAngle(b2, 180), 0, 1e-3);

  train->OnTriggerEnter(*crossing->AddComponent<engine::BoxCollider>());
  EXPECT_TRUE(trainObject->activeSelf());
  EXPECT_EQ(trainObject->transform().localPosition(), Train::kStart);
  StepSeconds(0.25);
  // Halfway through a closing time of half a second the barrier stands at 45 of its 90 degrees.
  // The tolerance of 3 is what it turns in one frame: 180 degrees a second / 60.
  EXPECT_NEAR(BarrierAngle(b1, 0), 45, 3);
  StepSeconds(0.3);
  // At 0.55 seconds the closing time is over, and the angle must rest at 90 instead of running on.
  EXPECT_NEAR(BarrierAngle(b1, 0), 90, 1e-2);
  EXPECT_NEAR(BarrierAngle(b2, 180), 90, 1e-2);
  StepSeconds(4);
  const float x = trainObject->transform().localPosition().x;
  // A position is only reached in whole frames. At speed 30 a frame covers 0.5, so the resting
  // place may lie up to that far from kEndX.
  const float frameStep = 30.0f / 60.0f;
  EXPECT_GT(x, Train::kEndX);
  EXPECT_LE(x, Train::kEndX + frameStep + 1e-3f);
  EXPECT_FLOAT_EQ(trainObject->transform().localPosition().z, Train::kStart.z);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(trainObject->transform().localPosition().x, x);  // it stays where it stopped
  EXPECT_NEAR(BarrierAngle(b1, 0), 90, 1e-2);
  // Enabled again: open and empty.
  crossing->SetActive(false);
  crossing->SetActive(true);
  EXPECT_FALSE(trainObject->activeSelf());
  EXPECT_NEAR(BarrierAngle(b1, 0), 0, 1e-3);
}

// A tractor with trailer, wheel and explosion under an inactive piece, as the road would hold it.
// Each rig builds new objects, so cases do not inherit a stopped tractor.
struct TractorRig {
  GameObject* piece = nullptr;
  GameObject* body = nullptr;
  GameObject* explosion = nullptr;
  GameObject* wheelSmall = nullptr;
  Tractor* tractor = nullptr;
  TractorCollision* hit = nullptr;
  explicit TractorRig(float speed) {
    piece = GameObject::Create("Piece");
    piece->SetActive(false);
    GameObject* root = GameObject::Create("Tractor", &piece->transform());
    // Set before the piece is activated: this is the position the run starts from, and the one it
    // returns to when the piece is switched on again.
    root->transform().SetLocalPosition({10, 0, 3});
    body = GameObject::Create("Body", &root->transform());
    body->AddComponent<engine::BoxCollider>();
    GameObject* trailer = GameObject::Create("Trailer", &root->transform());
    wheelSmall = GameObject::Create("Wheel", &body->transform());
    explosion = GameObject::Create("Explosion", &body->transform());
    explosion->SetActive(false);
    tractor = root->AddComponent<Tractor>();
    tractor->tractor = body;
    tractor->trailer = trailer;
    tractor->wheelsSmall.push_back(wheelSmall);
    tractor->speed = speed;
    hit = body->AddComponent<TractorCollision>();
    hit->tractor = tractor;
    hit->explosion = explosion;
    // Comes last because the run begins with the activation and needs the parts and the speed by
    // then.
    piece->SetActive(true);
  }
  float X() const { return tractor->transform().localPosition().x; }
};

TEST_F(MovingHazardTest, TheTractorRunsToTheFirstPositionAtOrBeyondMinus40AndRestartsWhenEnabled) {
  TractorRig rig(6);
  EXPECT_EQ(rig.tractor->startPosition, Vec3(10, 0, 3));
  StepSeconds(0.5);
  // Half a second at speed 6 is 3 units. Only 2.4 are asked for, which leaves room for the first
  // frames.
  EXPECT_LT(rig.X(), 10 - 6.0f * 0.4f);
  // The way from 10 to -40 is 50 units, or about 8.3 seconds at speed 6, so the run is over by
  // now.
  StepSeconds(10);
  const float frameStep = 6.0f / 60.0f;
  EXPECT_LE(rig.X(), Tractor::kEndX);
  // The tractor stops on the first frame at or beyond the end, so it overshoots by less than one
  // frame's travel of 0.1.
  EXPECT_GT(rig.X(), Tractor::kEndX - frameStep - 1e-3f);
  EXPECT_FALSE(rig.tractor->IsSequenceRunning(Tractor::kMoveSequence));
  // The small wheel turned 130 degrees per unit of speed per second about its axle.
  EXPECT_GT(engine::Angle(rig.wheelSmall->transform().localRotation(), engine::IdentityQuat()), 1);
  // Placed again, it crosses again from its start.
  rig.piece->SetActive(false);
  rig.piece->SetActive(true);
  EXPECT_FLOAT_EQ(rig.X(), 10);
  Step();
  EXPECT_NEAR(rig.X(), 10 - frameStep, 1e-3);
}

TEST_F(MovingHazardTest, WhatHitsTheTractor) {
  StraightRoad road(30);
  CarMovement* player = MakeController();
  player->gameObject()->AddComponent<engine::BoxCollider>();
  struct Case {
    const char* what;
    // stopTractor alone decides whether the tractor halts. A traffic car sets off no explosion
    // even though one is there, another object gets the explosion without the achievement, and the
    // player earns the achievement only together with the explosion.
    bool stopTractor, withExplosion;
    bool explodes, achievement, stops;
  } cases[] = {
      {"traffic car", true, true, false, false, true},   {"player", true, true, true, true, true},
      {"player, no explosion", true, false, false, false, true}, {"other", true, true, true, false, true},
      {"player, drives on", false, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The player and the recorded calls outlive a case, so the list is emptied to count the
    // unlocks of this case only.
    links.calls.clear();
    TractorRig rig(2);
    rig.hit->stopTractor = c.stopTractor;
    // Only the collision's reference is cleared. The rig keeps its own pointer, so the check below
    // can still see that the object stayed off.
    if (!c.withExplosion) rig.hit->explosion = nullptr;
    // The tractor has to be moving before the hit, otherwise standing still afterwards would prove
    // nothing.
    Step(3);
    GameObject* other = nullptr;
    CarAI* traffic = nullptr;
    if (std::string(c.what) == "traffic car") {
      traffic = MakeTrafficCar();
      ASSERT_TRUE(traffic->SetCar(20, false, false));
      other = traffic->gameObject();
    } else if (std::string(c.what) == "other") {
      other = MakeBlock({0, 0, 0}, 0, ECollisionType::Solid);
    } else {
      other = player->gameObject();
    }
    rig.hit->OnCollisionEnter(Contact(other));
    EXPECT_EQ(rig.explosion->activeSelf(), c.explodes);
    EXPECT_EQ(links.Count("Unlock " + std::string(TractorCollision::kAchievementId)), c.achievement ? 1 : 0);
    if (traffic) {
      // The hit also takes the traffic car out of motion, not only the tractor.
      EXPECT_FALSE(traffic->moveCar);
    }
    // Read after the hit, so the five frames that follow show whether the run goes on. Moving on
    // means a smaller x.
    const float at = rig.X();
    Step(5);
    if (c.stops) {
      EXPECT_FLOAT_EQ(rig.X(), at);
    } else {
      EXPECT_LT(rig.X(), at);
    }
  }
}

TEST_F(MovingHazardTest, TheTractorAnimationFollowsThePlayersSpeed) {
  GameObject* o = GameObject::Create("TractorBody");
  auto* anim = o->AddComponent<engine::Animator>(TrafficAnimator());
  auto* pace = o->AddComponent<TractorAnimation>();
  Step();
  EXPECT_FLOAT_EQ(anim->speed(), 1);  // no car controller: full speed
  CarMovement* car = MakeController();
  // The animator gets a tenth of the shown speed, but at most 1. The component's own speed field
  // is not limited: 25 gives 2.5 there and 1 on the animator.
  struct Case {
    float shown, speed;
  } cases[] = {{5, 0.5f}, {10, 1}, {25, 1}, {0, 0}};
  for (const Case& c : cases) {
    car->currentSpeed = c.shown;
    Step();
    EXPECT_FLOAT_EQ(anim->speed(), c.speed) << c.shown;
    EXPECT_FLOAT_EQ(pace->speed, c.shown * 0.1f);
  }
}

TEST_F(MovingHazardTest, ATrailerLoadLetsItsLooseTwinGoAndDisappears) {
  GameObject* trailer = GameObject::Create("Trailer");
  GameObject* load = GameObject::Create("Load", &trailer->transform());
  load->transform().SetLocalPosition({1, 1, 1});
  GameObject* loose = GameObject::Create("Loose", &trailer->transform());
  loose->transform().SetLocalPosition({1, 1, 1});
  loose->SetActive(false);
  // The source sits on the trailer and not on the load, which is switched off by the same hit.
  auto* sound = trailer->AddComponent<engine::AudioSource>();
  auto* fall = load->AddComponent<TrailerCollision>();
  fall->otherObj = loose;
  fall->audioS = sound;
  fall->hitClip = TestClip();
  // Moved after the pieces were placed, so local and world positions differ. The freed twin must
  // keep its world position, 5 + 1 = 6 in x, although it loses its parent.
  trailer->transform().SetPosition({5, 0, 0});
  fall->OnCollisionEnter(Contact(trailer));
  EXPECT_TRUE(loose->activeSelf());
  // Without a parent the loose piece no longer follows the trailer.
  EXPECT_EQ(loose->transform().parent(), nullptr);
  EXPECT_NEAR(engine::Distance(loose->transform().position(), Vec3(6, 1, 1)), 0, 1e-5);
  EXPECT_FALSE(load->activeSelf());
  EXPECT_EQ(sound->oneShotCount(), 1);
}

TEST_F(MovingHazardTest, LooseTrailerPiecesSoundByTheirHitsAtMostEveryTenthOfASecond) {
  auto piece = [](const char* name, float mass) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<engine::BoxCollider>();
    o->AddComponent<engine::Rigidbody>()->SetMass(mass);
    auto* s = o->AddComponent<TrailerHitSound>();
    s->audioS = o->AddComponent<engine::AudioSource>();
    s->audioClips = {TestClip("a"), TestClip("b")};
    return s;
  };
  TrailerHitSound* light = piece("Light", 10);
  TrailerHitSound* heavy = piece("Heavy", 20);
  TrailerHitSound* twin = piece("Twin", 10);
  GameObject* road = GameObject::Create("Road");
  GameObject* tagged = GameObject::Create("Probe");
  tagged->SetTag("test");
  // Moves the clock well past the minimum gap of a tenth of a second, so that silence in the next
  // two hits comes from the hits themselves.
  StepSeconds(0.5);
  auto sounds = [](TrailerHitSound* s) { return s->audioS->oneShotCount(); };
  light->OnCollisionEnter(Contact(road, {0, 0.05f, 0}));  // too soft
  light->OnCollisionEnter(Contact(tagged, {0, 5, 0}));     // a probe, not a hit
  EXPECT_EQ(sounds(light), 0);
  light->OnCollisionEnter(Contact(road, {0, 3, 0}));
  EXPECT_EQ(sounds(light), 1);
  // No time has passed since the last sound, so the gap blocks this hit although it is as hard as
  // the one before.
  light->OnCollisionEnter(Contact(road, {0, 3, 0}));  // the same moment
  EXPECT_EQ(sounds(light), 1);
  StepSeconds(0.12);
  // Of two pieces only the lighter sounds; equal ones stay silent.
  heavy->OnCollisionEnter(Contact(light->gameObject(), {0, 3, 0}, 10));
  // 10 against 20, so this piece sounds and its count goes from 1 to 2. The heavy one saw the same
  // pair the other way round, and the twin meets 10 with 10; both stay silent.
  light->OnCollisionEnter(Contact(heavy->gameObject(), {0, 3, 0}, 20));
  twin->OnCollisionEnter(Contact(light->gameObject(), {0, 3, 0}, 10));
  EXPECT_EQ(sounds(heavy), 0);
  EXPECT_EQ(sounds(light), 2);
  EXPECT_EQ(sounds(twin), 0);
  // The field holds the time of the last sound, the moment from which the gap is measured.
  EXPECT_FLOAT_EQ(light->treshhold, static_cast<float>(engine::Time::time()));
}

class TireStackTest : public MovingHazardTest {
 protected:
  // A unit of 0 or more is fed in as the next random number and fixes the number of tyres; the
  // default of -1 leaves the draw random. The inactive tyre template is made once per test and
  // shared by its stacks.
  TireStack* MakeStack(double unit = -1) {
    if (!tire) {
      tire = GameObject::Create("TireTemplate");
      tire->AddComponent<engine::BoxCollider>();
      tire->SetActive(false);
    }
    GameObject* o = GameObject::Create("Stack");
    o->SetActive(false);
    o->AddComponent<engine::BoxCollider>();
    auto* stack = o->AddComponent<TireStack>();
    stack->tire = tire;
    if (unit >= 0) Random::Script({unit});
    o->SetActive(true);
    // The draw happens during the activation above, so the script is removed at once and later
    // random numbers are real again.
    Random::ClearScript();
    return stack;
  }
  GameObject* tire = nullptr;
};

TEST_F(TireStackTest, AStackHasThreeToFiveTyresInARow) {
  // The two ends of the random range must give the smallest and the largest stack; 0.999 must not
  // run over into a sixth tyre.
  EXPECT_EQ(MakeStack(0.0)->cfs.size(), 3u);
  EXPECT_EQ(MakeStack(0.999)->cfs.size(), 5u);
  std::set<size_t> seen;
  // With three equally likely sizes, the chance that 60 stacks miss one of them is below one in a
  // billion.
  for (int i = 0; i < 60; ++i) seen.insert(MakeStack()->cfs.size());
  EXPECT_EQ(seen, (std::set<size_t>{3, 4, 5}));
  TireStack* s = MakeStack(0.5);
  for (size_t i = 0; i < s->cfs.size(); ++i) {
    EXPECT_EQ(s->cfs[i]->transform().parent(), &s->transform());
    // The tyres lie 0.25 apart along the stack's local z axis: 0, 0.25, 0.5 and so on.
    EXPECT_EQ(s->cfs[i]->transform().localPosition(), Vec3(0, 0, 0.25f * static_cast<float>(i)));
  }
}

TEST_F(TireStackTest, KnockedTyresFlyUpFallWithGravitySixAndAreGoneAfterTwoSeconds) {
  TireStack* s = MakeStack(0.5);
  s->GetComponent<engine::Collider>()->SetEnabled(false);  // as the player's car does
  s->MakeThemFly({2, 0, 1});
  std::vector<Vec3> start, velocity;
  for (auto& t : s->cfs) {
    auto* flight = t->GetComponent<ConeFlying>();
    ASSERT_NE(flight, nullptr);
    EXPECT_FALSE(t->GetComponent<engine::Collider>()->enabled());
    EXPECT_FLOAT_EQ(flight->lifeTime, 2);
    // Up 4 to 6 less the random backward share (at most 4); back on every axis.
    EXPECT_LE(flight->moveDir.y, 6);
    EXPECT_GE(flight->moveDir.y, 0);
    EXPECT_LE(flight->moveDir.x, 2);
    EXPECT_LE(flight->moveDir.z, 1);
    // The velocity is copied now because gravity changes moveDir with each step.
    start.push_back(t->transform().position());
    velocity.push_back(flight->moveDir);
  }
  OneStep(25);  // half a second
  for (size_t i = 0; i < s->cfs.size(); ++i) {
    auto* flight = s->cfs[i]->GetComponent<ConeFlying>();
    EXPECT_NEAR(flight->moveDir.y, velocity[i].y - 6 * 0.5f, 1e-3);
    // Displacement: v t - g t^2 / 2, stepped (the velocity changes after each move).
    const float expectedY = velocity[i].y * 0.5f - 6 * 0.02f * 0.02f * (24 * 25 / 2);
    EXPECT_NEAR(s->cfs[i]->transform().position().y - start[i].y, expectedY, 1e-3);
  }
  // 25 + 75 steps of 0.02 seconds are exactly the lifetime of 2 seconds.
  OneStep(75);
  for (auto& t : s->cfs) EXPECT_TRUE(t->activeSelf());  // exactly 2 s: not below 0 yet
  OneStep(2);
  Step();
  for (auto& t : s->cfs) {
    EXPECT_FALSE(t->activeSelf());
    EXPECT_EQ(t->GetComponent<ConeFlying>(), nullptr);
  }
}

TEST_F(TireStackTest, ResettingAStackEndsTheFlightsStillUnderWay) {
  TireStack* s = MakeStack(0.5);
  auto* collider = s->GetComponent<engine::Collider>();
  // Switched off as after a real hit, so that the check after the reset shows the stack made solid
  // again.
  collider->SetEnabled(false);
  s->MakeThemFly({0, 0, 3});
  // Half of the two-second lifetime, so the tyres are still in the air when the reset comes.
  StepSeconds(1);
  s->ResetTires();
  Step();
  EXPECT_TRUE(collider->enabled());
  // Runs past the moment the old flights would have ended. A flight left over from before the
  // reset would have switched its tyre off by now.
  StepSeconds(2);
  for (size_t i = 0; i < s->cfs.size(); ++i) {
    GameObject* t = s->cfs[i].Get();
    EXPECT_TRUE(t->activeSelf());
    EXPECT_EQ(t->GetComponent<ConeFlying>(), nullptr);
    EXPECT_EQ(t->transform().localPosition(), Vec3(0, 0, 0.25f * static_cast<float>(i)));
    EXPECT_NEAR(engine::Angle(t->transform().localRotation(), engine::IdentityQuat()), 0, 1e-3);
  }
  // Knocked again after the reset, the tyres fly again.
  s->MakeThemFly({0, 0, 3});
  // The reset must leave the stack ready for use: each tyre gets a new flight.
  for (auto& t : s->cfs) EXPECT_NE(t->GetComponent<ConeFlying>(), nullptr);
}

TEST_F(MovingHazardTest, AKnockedConeSpinsAndIsSwitchedOff) {
  GameObject* cone = GameObject::Create("Cone");
  cone->AddComponent<engine::BoxCollider>();
  auto* flight = cone->AddComponent<ConeFlying>();
  flight->moveDir = {0, 3, 5};
  // Adding the flight switches the cone's collider off at once, before the first step.
  EXPECT_FALSE(cone->GetComponent<engine::Collider>()->enabled());
  OneStep(10);
  // Ten steps are 0.2 seconds, and 5 x 0.2 is 1 unit along z.
  EXPECT_GT(cone->transform().position().z, 0.9f);
  EXPECT_GT(engine::Angle(cone->transform().rotation(), engine::IdentityQuat()), 0.01f);
  // 105 steps in all make 2.1 seconds, by which time the flight has ended and the cone is off.
  OneStep(95);
  EXPECT_FALSE(cone->activeSelf());
}

}  // namespace
