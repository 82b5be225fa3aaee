// The police post and its car: speed bands and ramps, the pursuit's aim, what its collisions mean,
// the post's triggers and poses, and the two light blinkers.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/collision.h"
#include "road/life/PoliceCar.h"
#include "road/life/PoliceLightSwitcher.h"
#include "road/life/PolicePatrol.h"
#include "road/life/SirenLights.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;
using engine::Random;

namespace {

// Builds a police post with its car parked beside it and drives both by hand. The patrol's calls
// start, slow, end and reset a chase, while the car's own fields and physics steps show how it
// follows the player. Contacts are passed straight to the car's collision handlers, so no real
// impact is needed, and their consequences are read from the car's state and the recorded link
// calls. A post allows one chase until it is reset, so a test that wants another has to reset it
// first.
class PolicePostTest : public RoadLifeTest {
 protected:
  void SetUp() override {
    // Must come first: it clears CarMovement::Instance, which MakeController then sets, and
    // installs the links that the car and post report to.
    RoadLifeTest::SetUp();
    player = MakeController();
    links.player = player->gameObject();
    post = GameObject::Create("Post");
    // Off until everything is wired, so that the patrol and the car wake with their references in
    // place.
    post->SetActive(false);
    post->transform().SetPosition({10, 0, 0});
    trigger = post->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    GameObject* carObject = GameObject::Create("PoliceCar", &post->transform());
    carObject->transform().SetLocalPosition({1.5f, 0, 0});
    // The parked pose is deliberately not the identity, so a reset that merely zeroed the local
    // pose would be noticed.
    carObject->transform().SetLocalRotation(engine::Euler(0, -90, 0));
    lights = GameObject::Create("Lights", &carObject->transform());
    lights->SetActive(false);
    carObject->AddComponent<engine::AudioSource>();
    car = carObject->AddComponent<PoliceCar>();
    car->lights = lights;
    car->audioC = TestClip("hit");
    patrol = post->AddComponent<PolicePatrol>();
    patrol->pc = car;
    post->SetActive(true);
  }
  // A contact as the physics reports it, from the police car's side.
  engine::Collision Contact(GameObject* other) {
    engine::Collision c;
    c.gameObject = other;
    c.transform = &other->transform();
    c.collider = other->GetComponent<engine::Collider>();
    return c;
  }
  CarMovement* player = nullptr;
  GameObject* post = nullptr;
  GameObject* lights = nullptr;
  engine::BoxCollider* trigger = nullptr;
  PoliceCar* car = nullptr;
  PolicePatrol* patrol = nullptr;
};

// Both limits are exclusive: above 8 units the car closes in fast, above 2.5 it gains slightly,
// and from 2.5 down it is slower than the player, so it drops back instead of pushing.
TEST_F(PolicePostTest, SpeedBandsByTheDistanceToTheAimPoint) {
  struct Case {
    float distance, factor;
  } cases[] = {{20, 1.75f}, {8.01f, 1.75f}, {8, 1.03f}, {2.51f, 1.03f}, {2.5f, 0.9f}, {0, 0.9f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(car->BandFactor(c.distance), c.factor) << c.distance;
  // In a step: the target is the player's velocity times the band, approached by 2.5 x the step.
  player->carVelocity = 0.4f;
  car->moveCar = true;
  car->speedMulti = 1;
  car->policeSpeed = 1;
  car->distance = 9;
  OneStep();
  // The target is 0.4 * 1.75 = 0.7. policeSpeed moves 5% of the way there from 1, to 0.985, and
  // rot is a quarter of that.
  EXPECT_FLOAT_EQ(car->speed, 0.4f * 1.75f);
  EXPECT_NEAR(car->policeSpeed, engine::Lerp(1.0f, 0.7f, 0.05f), 1e-5);
  EXPECT_NEAR(car->rot, car->policeSpeed * 0.25f, 1e-6);
}

TEST_F(PolicePostTest, AChaseStartsStillRampsUpInHalfASecondAndSlowsDownToAStandstill) {
  player->carVelocity = 10;
  patrol->ShowLights();
  EXPECT_TRUE(car->moveCar);
  EXPECT_TRUE(lights->activeSelf());
  EXPECT_FLOAT_EQ(car->speedMulti, 0);
  // The first step with the factor still 0 does not move the car.
  const Vec3 start = car->transform().position();
  OneStep();
  EXPECT_EQ(car->transform().position(), start);
  // With the first step this makes 0.47 s, just short of the half-second ramp; the next 0.1 s
  // takes it past the end, where the factor stops at 1.
  StepSeconds(0.45);
  EXPECT_LT(car->speedMulti, 1);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(car->speedMulti, 1);
  EXPECT_GT(car->policeSpeed, 0);
  patrol->SlowDown();
  StepSeconds(3.2);
  EXPECT_GT(car->speedMulti, 0);
  StepSeconds(0.2);
  EXPECT_LE(car->speedMulti, 0);
  // The ramp down may end a little below 0 instead of exactly on it, so the check allows a tiny
  // negative factor.
  EXPECT_GT(car->speedMulti, -0.01f);
  // Practically no speed left: the car stays where it is until it is hidden.
  const Vec3 stopped = car->transform().position();
  StepSeconds(1);
  EXPECT_LT(engine::Distance(car->transform().position(), stopped), 0.01f);
  patrol->HideLights();
  EXPECT_FALSE(car->moveCar);
  EXPECT_FALSE(lights->activeSelf());
  // Hiding the lights makes the car a child of the post again but keeps its world position; only a
  // reset puts it back in its parking place.
  EXPECT_EQ(car->transform().parent(), &post->transform());
  EXPECT_LT(engine::Distance(car->transform().position(), stopped), 0.01f);
}

TEST_F(PolicePostTest, TheAimIsJustBelowThePlayerAndWeavesUpToHalfAUnitEachSecond) {
  player->transform().SetPosition({0, 0.6f, 30});
  car->moveCar = true;
  car->policeSpeed = 5;
  // More than a second since the last change, so the next step must draw a new offset; the
  // scripted 1.0 picks the upper end, 0.5.
  car->lastChange = 2;
  Random::Script({1.0});
  OneStep();
  Random::ClearScript();
  EXPECT_FLOAT_EQ(car->offset, 0.5f);
  // The timer is cleared before the step's 0.02 s is added, so it reads 0.02 after a change, not
  // 0.
  EXPECT_FLOAT_EQ(car->lastChange, 0.02f);
  const Vec3 aim = car->transform().position() + car->directionOfMovement;
  // The aim was taken from where the car stood before this step's move.
  EXPECT_NEAR(aim.y, 0.05f, 0.05f);
  EXPECT_NEAR(car->distance, engine::Magnitude(car->directionOfMovement), 1e-5);
  // Both start outside the possible range, so the first sample replaces them.
  float minOffset = 1, maxOffset = -1;
  // 480 steps are 9.6 s, enough for about nine new offsets, so the smallest and largest must
  // differ.
  for (int s = 0; s < 60 * 8; ++s) {
    OneStep();
    minOffset = std::min(minOffset, car->offset);
    maxOffset = std::max(maxOffset, car->offset);
    // A change needs more than one full second, so the timer can run one step over before it is
    // cleared.
    EXPECT_LE(car->lastChange, 1.02f + 1e-4);
  }
  EXPECT_GE(minOffset, -0.5f);
  EXPECT_LE(maxOffset, 0.5f);
  EXPECT_LT(minOffset, maxOffset);
}

TEST_F(PolicePostTest, EachHitOnThePlayerHalvesItsSpeedAndAfterTheRunItGivesUp) {
  car->moveCar = true;
  car->policeSpeed = 8;
  car->OnCollisionEnter(Contact(player->gameObject()));
  EXPECT_FLOAT_EQ(car->policeSpeed, 4);
  car->OnCollisionEnter(Contact(player->gameObject()));
  EXPECT_FLOAT_EQ(car->policeSpeed, 2);
  EXPECT_EQ(car->audioS->oneShotCount(), 2);
  EXPECT_TRUE(car->moveCar);
  EXPECT_EQ(links.Count("StopPolice"), 0);
  // Staying in contact ends the chase only once the player's run is over; until then the car keeps
  // pressing on.
  car->OnCollisionStay(Contact(player->gameObject()));
  EXPECT_TRUE(car->moveCar);
  player->gameEnded = true;
  car->OnCollisionStay(Contact(player->gameObject()));
  EXPECT_FALSE(car->moveCar);
  EXPECT_EQ(links.Count("StopPolice"), 1);
}

// Solid things and trains end the chase, switch the lights off and count towards the lose-chase
// challenge; in the tutorial the crash still ends it but earns no progress. Bumps and objects
// without a kind change nothing.
TEST_F(PolicePostTest, CrashesByTheKindOfWhatItHits) {
  struct Case {
    ECollisionType kind;
    bool withKind, tutorial;
    bool stops, losesChase;
  } cases[] = {
      {ECollisionType::Solid, true, false, true, true},     {ECollisionType::Train, true, false, true, true},
      {ECollisionType::Solid, true, true, true, false},     {ECollisionType::Bump, true, false, false, false},
      {ECollisionType::None, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    links.calls.clear();
    // The previous case used up the post's single chase, so without this reset ShowLights would
    // not start the next one.
    patrol->ResetPolice();
    patrol->ShowLights();
    car->tutorial = c.tutorial;
    GameObject* wall = MakeBlock({0, 0, 50}, 0, c.kind, c.withKind);
    car->OnCollisionEnter(Contact(wall));
    EXPECT_EQ(car->moveCar, !c.stops);
    EXPECT_EQ(lights->activeSelf(), !c.stops);
    EXPECT_EQ(links.Count("StopPolice"), c.stops ? 1 : 0);
    EXPECT_EQ(links.Count(RecordingLinks::LoseChase()), c.losesChase ? 1 : 0);
  }
}

TEST_F(PolicePostTest, ATrafficCarItHitsStopsAndTheChaseGoesOn) {
  StraightRoad road(30);
  CarAI* traffic = MakeTrafficCar();
  // The traffic car needs a road marker to start from, and it must be moving for the stop below to
  // mean anything.
  ASSERT_TRUE(traffic->SetCar(20, false, false));
  patrol->ShowLights();
  car->OnCollisionEnter(Contact(traffic->gameObject()));
  EXPECT_FALSE(traffic->moveCar);
  EXPECT_TRUE(car->moveCar);
  EXPECT_EQ(links.Count("StopPolice"), 0);
}

TEST_F(PolicePostTest, APostStartsOneChaseUntilItIsResetAndResetsWhenReused) {
  const Vec3 parkedLocal = car->transform().localPosition();
  const engine::Quat parkedRot = car->transform().localRotation();
  patrol->ShowLights();
  // A chasing car has no parent, so switching the post off with its road plane does not switch the
  // car off too.
  EXPECT_EQ(car->transform().parent(), nullptr);
  EXPECT_FALSE(trigger->enabled());
  StepSeconds(1);
  // The post goes with its road plane; the chasing car does not.
  post->SetActive(false);
  EXPECT_TRUE(car->gameObject()->activeInHierarchy());
  patrol->HideLights();
  EXPECT_FALSE(trigger->enabled());  // passing it again starts nothing
  // Placed again by the road: parked where it was, the trigger back on.
  car->transform().SetLocalPosition({7, 7, 7});
  post->SetActive(true);
  EXPECT_TRUE(trigger->enabled());
  EXPECT_EQ(car->transform().parent(), &post->transform());
  EXPECT_NEAR(engine::Distance(car->transform().localPosition(), parkedLocal), 0, 1e-5);
  EXPECT_NEAR(engine::Angle(car->transform().localRotation(), parkedRot), 0, 1e-3);
  EXPECT_FALSE(car->moveCar);
  EXPECT_FLOAT_EQ(car->speedMulti, 1);
  EXPECT_FALSE(lights->activeSelf());
}

TEST_F(PolicePostTest, ResetStopsASlowDownAndSlowDownNeedsAnActiveCar) {
  patrol->ShowLights();
  StepSeconds(0.6);
  patrol->SlowDown();
  StepSeconds(0.5);
  patrol->ResetPolice();
  StepSeconds(0.5);
  // Half a second after the reset the factor is still 1, so the slow-down that was under way no
  // longer lowers it.
  EXPECT_FLOAT_EQ(car->speedMulti, 1);
  car->gameObject()->SetActive(false);
  patrol->SlowDown();  // nothing: the car is off
  EXPECT_FALSE(car->IsSequenceRunning("SlowDown"));
}

TEST_F(PolicePostTest, PoliceLightsTakeTurnsEveryHalfSecond) {
  GameObject* o = GameObject::Create("Bar");
  o->SetActive(false);
  GameObject* left = GameObject::Create("L", &o->transform());
  GameObject* right = GameObject::Create("R", &o->transform());
  auto* s = o->AddComponent<PoliceLightSwitcher>();
  s->lightLeft = left;
  s->lightRight = right;
  o->SetActive(true);
  // Created showing the left one, then flipped at once when enabled.
  EXPECT_TRUE(s->rightOn);
  EXPECT_TRUE(right->activeSelf());
  EXPECT_FALSE(left->activeSelf());
  // Just past the first switch at 0.5 s; the next wait ends at 1.02 s, just past the second.
  StepSeconds(0.52);
  EXPECT_FALSE(s->rightOn);
  EXPECT_TRUE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf());
  StepSeconds(0.5);
  EXPECT_TRUE(right->activeSelf());

  GameObject* siren = GameObject::Create("Siren");
  siren->SetActive(false);
  GameObject* one = GameObject::Create("1", &siren->transform());
  GameObject* two = GameObject::Create("2", &siren->transform());
  auto* sl = siren->AddComponent<SirenLights>();
  sl->lights1 = one;
  sl->lights2 = two;
  siren->SetActive(true);
  // Unlike the switcher above, the siren does not flip on being enabled: its first group lights up
  // and keeps its full half second.
  EXPECT_TRUE(one->activeSelf());
  EXPECT_FALSE(two->activeSelf());
  StepSeconds(0.52);
  EXPECT_FALSE(one->activeSelf());
  EXPECT_TRUE(two->activeSelf());
  StepSeconds(0.5);
  EXPECT_TRUE(one->activeSelf());
  EXPECT_FALSE(two->activeSelf());
}

}  // namespace
