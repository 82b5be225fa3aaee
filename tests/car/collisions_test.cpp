// Solid contacts by collision kind: caps, damage, crash, what the car says to its neighbours, and
// how the car is pushed; the contact geometry and the 0.15 s debounce.
#include <cmath>
#include <limits>

#include "car_events_support.h"
#include "engine/physics/rigidbody.h"

namespace {
using cartest::Collected;
using cartest::EventTest;

// Zero is a real expectation, that the car is not pushed, so "not checked" needs another mark. NaN
// is unequal even to itself and has to be recognised with isnan.
constexpr float kNoCheck = std::numeric_limits<float>::quiet_NaN();
constexpr float kFront = 1.5f;  // well ahead of the model's front line (0.7)
// Behind the front line and not beyond -0.7, so the contact is neither frontal nor well behind and
// gives the softer bounce.
constexpr float kSide = 0.0f;

// The rows are filled by position, so a field inserted in the middle shifts the values of all
// rows; add new fields at the end.
struct Row {
  // Becomes part of the test's name, so it must be unique and consist of letters and digits, with
  // no spaces.
  const char* name;
  ECollisionType kind;
  float localZ = kSide;
  bool destroy = false, zen = false, tutorial = false;
  int caps = 0;
  int damage = 0;  // hitNR after the hit, from 0
  bool crash = false;
  bool objectStays = true;
  float push = kNoCheck;  // velocity change along the contact normal
  std::vector<std::string> calls{};
  std::vector<std::string> notCalls{};
  // An empty list is a check too: the test then accepts progress on Drift and on no other
  // challenge.
  std::vector<ChallengeType> challenges{};
};

class CollisionTable : public EventTest, public testing::WithParamInterface<Row> {};

TEST_P(CollisionTable, CapsDamageCrashAndCalls) {
  const Row& row = GetParam();
  // Set before Begin, so the car sees the mode from its first frame.
  ev.zen = row.zen;
  Begin([&](CarMovement& c) { c.isTutorial = row.tutorial; });
  car->carDestroy = row.destroy;
  engine::GameObject* other = Obstacle(row.kind, 0);
  auto* box = other->AddComponent<engine::BoxCollider>();
  const engine::Vec3 n{-1, 0, 0};
  const engine::Vec3 before = car->currentVelocity;

  Hit(other, row.localZ, n, box);

  EXPECT_EQ(ev.coins, row.caps);
  EXPECT_EQ(car->hitNR, row.damage);
  EXPECT_EQ(car->gameEnded, row.crash);
  EXPECT_EQ(other->activeSelf(), row.objectStays);
  if (!std::isnan(row.push)) {
    // Taking the difference removes the driving speed, so only the push of this contact is left to
    // measure.
    const engine::Vec3 dv = car->currentVelocity - before;
    EXPECT_NEAR(glm::dot(dv, n), row.push, 1e-5f);
    // Whatever the kind, a bounce must not lift the car or press it down.
    EXPECT_NEAR(dv.y, 0, 1e-6f);
  }
  for (const std::string& call : row.calls) EXPECT_TRUE(ev.Called(call)) << call;
  for (const std::string& call : row.notCalls) EXPECT_FALSE(ev.Called(call)) << call;
  for (ChallengeType c : row.challenges) EXPECT_EQ(ev.Progress(c), 1) << static_cast<int>(c);
  if (row.challenges.empty()) {
    for (auto& [type, value] : ev.progress)
      EXPECT_EQ(type, ChallengeType::Drift) << "unexpected challenge " << static_cast<int>(type);
  }
  if (row.crash) {
    EXPECT_TRUE(ev.Called("CarCrash"));
  }
}

// Expected when an object is broken for 5 caps. Destructible objects share the list where zen mode
// or the destruction state makes them break instead of stopping the car.
const std::vector<std::string> kBreak = {"CarHitVFX",    "CarHit 0.5",  "HitVibration 0.5", "CrashRock 2",
                                         "CoinCollected", "ShakeItBaby 1"};
const std::vector<std::string> kBump = {"CarBump 0.8", "ShakeItBaby 1", "HitVibration 0.5", "ShowSubtitle 0",
                                        "PlaceServiceNow"};
const std::vector<std::string> kDestroyed = {"CarHitVFX",     "CarHit 0.5",   "CrashRock 5",
                                             "CoinCollected", "ShakeItBaby 1"};

// Rules that can be read across the rows: a frontal hit on a Solid ends the run even in zen mode
// or under destruction, and adds no damage. A side hit costs 4, or 3 on a Destructible, and zen or
// destruction takes away that damage but not the push of 0.11. A RoadCar under destruction is
// removed for 15 caps. A Train crashes the car even from the side, while BumpStrong costs 4 even
// from the front.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, CollisionTable,
    testing::Values(
        Row{"None", ECollisionType::None, kSide, false, false, false, 0, 0, false, true, 0, {}, {"CarHitVFX"}},
        Row{"Breakable", ECollisionType::Breakable, kSide, false, false, false, 5, 0, false, false, 0, kBreak},
        Row{"SolidFront", ECollisionType::Solid, kFront, false, false, false, 0, 0, true, true, kNoCheck,
            {"CarHitVFX", "SetDamageBar 10", "ShowSubtitle 1", "ShakeItBaby 2"}},
        Row{"SolidSide", ECollisionType::Solid, kSide, false, false, false, 0, 4, false, true, 0.11f,
            {"CarHitVFX", "CarBump 0.8", "PlaceServiceNow", "SetDamageBar 4"}},
        Row{"SolidBehind", ECollisionType::Solid, -1.0f, false, false, false, 0, 4, false, true, 0.2f},
        Row{"SolidFrontUnderDestruction", ECollisionType::Solid, kFront, true, false, false, 0, 0, true},
        Row{"SolidSideUnderDestruction", ECollisionType::Solid, kSide, true, false, false, 0, 0, false, true, 0.11f,
            {"CarBump 0.8"}, {"PlaceServiceNow", "SetDamageBar 0"}},
        Row{"SolidSideZen", ECollisionType::Solid, kSide, false, true, false, 0, 0, false, true, 0.11f},
        Row{"SolidFrontZen", ECollisionType::Solid, kFront, false, true, false, 0, 0, true},
        Row{"Moveable", ECollisionType::Moveable, kFront, false, false, false, 0, 0, false, true, 0, {}, {"CarHitVFX"}},
        Row{"Jump", ECollisionType::Jump, kFront, false, false, false, 0, 0, false, true, 0, kBump, {"CarHitVFX"}},
        Row{"Bump", ECollisionType::Bump, kFront, false, false, false, 0, 0, false, true, 0.1f,
            {"CarBump 0.5", "HitVibration 0.5", "ShakeItBaby 1"}, {"CarHitVFX", "PlaceServiceNow"}},
        Row{"RoadCarSide", ECollisionType::RoadCar, kSide, false, false, false, 0, 4, false, true, 0.11f,
            {"CarHitVFX", "StopCar", "CarBump 0.8", "SetDamageBar 4"}},
        Row{"RoadCarFront", ECollisionType::RoadCar, kFront, false, false, false, 0, 0, true, true, kNoCheck,
            {"StopCar"}},
        Row{"RoadCarSideZen", ECollisionType::RoadCar, kSide, false, true, false, 0, 0, false, true, 0.11f},
        Row{"RoadCarTutorial", ECollisionType::RoadCar, kSide, false, false, true, 0, 4, false, true, 0.11f, {},
            {"StopCar"}},
        Row{"RoadCarDestroyed", ECollisionType::RoadCar, kFront, true, false, false, 15, 0, false, false, 0,
            {"StopCar", "CarHitVFX", "CrashRock 5", "IncrementAch achievement_the_destructor 1"}, {},
            {ChallengeType::Destroy}},
        Row{"RoadCarDestroyedInTutorial", ECollisionType::RoadCar, kSide, true, false, true, 15, 0, false, false, 0,
            {"TutorialDestroyed", "CrashRock 5"}, {"StopCar", "IncrementAch achievement_the_destructor 1"}},
        Row{"BorderChecker", ECollisionType::BorderChecker, kFront, false, false, false, 0, 0, false, true, 0, {},
            {"CarHitVFX"}},
        Row{"DestructibleSide", ECollisionType::Destructible, kSide, false, false, false, 0, 3, false, true, 0.11f,
            {"CarHitVFX", "CarBump 0.8", "SetDamageBar 3"}},
        Row{"DestructibleFront", ECollisionType::Destructible, kFront, false, false, false, 0, 0, true, true,
            kNoCheck, {"CarHitVFX"}, {"ChangeWreck"}},
        Row{"DestructibleUnderDestruction", ECollisionType::Destructible, kFront, true, false, false, 5, 0, false,
            false, 0, kBreak},
        Row{"DestructibleZen", ECollisionType::Destructible, kFront, false, true, false, 5, 0, false, false, 0,
            kBreak},
        Row{"PoliceCar", ECollisionType::PoliceCar, kFront, false, false, false, 0, 0, false, true, 0.05f,
            {"CarHitVFX", "CarBump 0.4", "HitVibration 0.5", "ShakeItBaby 1", "ShowSubtitle 4"},
            {"PlaceServiceNow"}},
        Row{"Player", ECollisionType::Player, kFront, false, false, false, 0, 0, false, true, 0, {}, {"CarHitVFX"}},
        Row{"Train", ECollisionType::Train, kSide, false, false, false, 0, 0, true, true, kNoCheck, {"CarHitVFX"},
            {}, {ChallengeType::CrashTrain}},
        Row{"TrainZen", ECollisionType::Train, kSide, false, true, false, 0, 0, true, true, kNoCheck, {}, {},
            {ChallengeType::CrashTrain}},
        Row{"BumpStrong", ECollisionType::BumpStrong, kFront, false, false, false, 0, 4, false, true, 0.11f,
            {"CarBump 0.8", "SetDamageBar 4"}, {"CarHitVFX"}},
        Row{"BumpStrongZen", ECollisionType::BumpStrong, kFront, false, true, false, 0, 0, false, true, 0.11f},
        Row{"RoadRobot", ECollisionType::RoadRobot, kFront, false, false, false, 5, 0, false, false, 0,
            {"AddRobots 1", "CrashRock 2"}, {}, {ChallengeType::DestroyDelivery}},
        Row{"RoadCone", ECollisionType::RoadCone, kFront, false, false, false, 0, 0, false, true, 0,
            {"ConeFly", "RandomBollard", "HitVibration 0.25"}, {"CarHitVFX", "ShakeItBaby 1"}},
        Row{"TireStack", ECollisionType::TireStack, kFront, false, false, false, 0, 0, false, true, 0.1f,
            {"TiresFly", "RandomBollard", "HitVibration 0.25", "ShakeItBaby 1"}, {"CarHitVFX"}},
        Row{"Coffin", ECollisionType::Coffin, kFront, false, false, false, 5, 0, false, false, 0, {"AddCoffin 1"}}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST_F(EventTest, FrontalMeansAtOrAheadOfTheFrontLineAndHardBounceOnlyWellBehind) {
  Begin();
  // Read from the model, so the test still checks the edge if the model's front line moves.
  const float frontHit = car->carObject->frontHit;
  const engine::Vec3 n{1, 0, 0};

  engine::GameObject* wall = Obstacle(ECollisionType::Solid);
  Hit(wall, frontHit - 0.01f, n);
  EXPECT_FALSE(car->gameEnded) << "just behind the front line bounces";
  // Longer than the 0.15 s debounce, so the next contact counts as a new hit.
  StepSeconds(0.2);

  // The edges are tested on a car at a round pose, so the contact's local z is exact.
  car->transform().SetPositionAndRotation({0, 0.65f, 0}, engine::IdentityQuat());
  engine::Vec3 before = car->currentVelocity;
  Hit(wall, -0.7f, n);
  EXPECT_NEAR((car->currentVelocity - before).x, 0.11f, 1e-5f) << "exactly -0.7 is not well behind";
  // Taken again because the previous contact has already changed the velocity; the older value
  // would give the sum of both pushes.
  before = car->currentVelocity;
  Hit(wall, -0.71f, n);
  EXPECT_NEAR((car->currentVelocity - before).x, 0.2f, 1e-5f);

  Hit(wall, frontHit, n);
  EXPECT_TRUE(car->gameEnded) << "a contact exactly at the front line is frontal";
}

TEST_F(EventTest, CountedHitsAreDebouncedWhileTheBounceActsOnEveryContact) {
  Begin();
  // Two damage per heavy hit makes the limit of 10 fall exactly on the fifth hit. With the 4 of
  // the table the count would go 4, 8, 12 and step over it.
  car->hitLvl2 = 2;
  // This kind does not crash the car by a frontal contact, so the end of the run below can come
  // from the damage count alone.
  engine::GameObject* wall = Obstacle(ECollisionType::BumpStrong);
  const engine::Vec3 n{1, 0, 0};

  // Two hits 0.1 s apart count once; both push.
  engine::Vec3 before = car->currentVelocity;
  Hit(wall, 0, n);
  StepSeconds(0.1);
  before = car->currentVelocity;
  Hit(wall, 0, n);
  EXPECT_EQ(car->hitNR, 2);
  EXPECT_NEAR((car->currentVelocity - before).x, 0.11f, 1e-5f);
  EXPECT_EQ(ev.Count("CarBump 0.8"), 1);

  // Damage 10 crashes: the fifth counted heavy hit of 2 ends the run.
  for (int hit = 2; hit <= 5; ++hit) {
    StepSeconds(0.2);
    Hit(wall, 0, n);
    EXPECT_EQ(car->hitNR, hit * 2);
    EXPECT_EQ(car->gameEnded, hit == 5) << "hit " << hit;
  }
  EXPECT_EQ(ev.Count("CarCrash"), 1);

  // Crashing is final: another crash does nothing, but the car is still pushed.
  StepSeconds(0.2);
  engine::GameObject* front = Obstacle(ECollisionType::Solid);
  // Without clearing, the CarCrash entry of the fifth hit would still be found below.
  ev.calls.clear();
  // At z = 2 this is frontal and would crash a car whose run had not ended.
  Hit(front, 2, n);
  EXPECT_FALSE(ev.Called("CarCrash"));
  before = car->currentVelocity;
  Hit(wall, 0, n);
  EXPECT_NEAR((car->currentVelocity - before).x, 0.11f, 1e-5f);
}

TEST_F(EventTest, JumpContactsAreDebouncedToo) {
  Begin();
  engine::GameObject* ramp = Obstacle(ECollisionType::Jump);
  Hit(ramp, 0);
  StepSeconds(0.1);
  Hit(ramp, 0);
  EXPECT_EQ(ev.Count("CarBump 0.8"), 1);
  StepSeconds(0.1);
  // The contacts come at 0, 0.1 and 0.2 s, and the first and third count. The window therefore
  // runs from the last counted hit: if the ignored one had restarted it, the third would be only
  // 0.1 s late and be dropped as well.
  Hit(ramp, 0);
  EXPECT_EQ(ev.Count("CarBump 0.8"), 2);
  // Both sides are the same engine time cut to float, so exact equality holds.
  EXPECT_EQ(car->lastBump, static_cast<float>(engine::Time::time()));
}

TEST_F(EventTest, BrokenObjectsLeaveTheirPlanesListUnlessOnPlaneZero) {
  Begin();
  engine::GameObject* onZero = Obstacle(ECollisionType::Breakable, 0);
  // Index 0 is written out here to show that a plane with that index gets no DeleteRock call,
  // although the object itself disappears.
  onZero->AddComponent<PlaneID>()->index = 0;
  Hit(onZero, 1);
  EXPECT_FALSE(onZero->activeSelf());
  EXPECT_FALSE(ev.Called("DeleteRock 0"));

  engine::GameObject* onSeven = Obstacle(ECollisionType::Breakable, 7);
  Hit(onSeven, 1);
  EXPECT_TRUE(ev.Called("DeleteRock 7"));
  // Two broken objects at 5 caps each: the plane makes no difference to the pay.
  EXPECT_EQ(ev.coins, 10);
}

TEST_F(EventTest, DestroyedTrafficStepsTheAchievementOnlyUpToTen) {
  Begin();
  car->carDestroy = true;
  // One short of ten, so the first destroyed car may still step the achievement and the second may
  // not. The challenge and the caps go on counting both cars, 2 * 15 = 30.
  ev.counterValue = 9;
  Hit(Obstacle(ECollisionType::RoadCar), 0);
  Hit(Obstacle(ECollisionType::RoadCar), 0);
  EXPECT_EQ(ev.Count("IncrementAch achievement_the_destructor 1"), 1);
  EXPECT_EQ(ev.Progress(ChallengeType::Destroy), 2);
  EXPECT_EQ(ev.coins, 30);
}

TEST_F(EventTest, ACrashIntoAWreckKeepsTheWreckedLookAndTheCoolCarOnTrackZeroUnlocksItsAchievement) {
  Begin();
  // The achievement needs all of these together: car 92, its cool variant switched on in the
  // preferences, track 0 and a wreck as the object hit.
  car->currentCarIndex = 92;
  engine::Prefs::SetInt("isCoolOrNot92", 1);
  ev.track = 0;
  Hit(Obstacle(ECollisionType::Destructible, 0, "wreck"), 2);
  EXPECT_TRUE(car->gameEnded);
  EXPECT_TRUE(ev.Called("ChangeWreck"));
  EXPECT_TRUE(ev.Called("UnlockAch achievement_wreck_the_rumble"));
}

TEST_F(EventTest, WreckedByDamageOnAWreckWithAnotherCarOnlyChangesTheLook) {
  Begin();
  car->currentCarIndex = 92;  // the plain variant
  // The contact at z = 0 is not frontal, so only the damage can end the run. This test does not
  // write the isCoolOrNot92 preference and depends on it being unset.
  car->hitNR = 8;
  Hit(Obstacle(ECollisionType::Destructible, 0, "wreck"), 0);
  EXPECT_TRUE(car->gameEnded) << "8 + 3 reaches the limit";
  EXPECT_TRUE(ev.Called("ChangeWreck"));
  EXPECT_FALSE(ev.Called("UnlockAch achievement_wreck_the_rumble"));
}

TEST_F(EventTest, ThrownConesAndTyresFlyAwayFromTheContactAndAStackIsHitOnce) {
  Begin();
  const engine::Vec3 n{0, 0, -1};
  const engine::Vec3 v = car->currentVelocity;
  Hit(Obstacle(ECollisionType::RoadCone), 1, n);
  // The normal points from the object back to the car, so subtracting it twice adds 2 in the
  // direction of travel. With a velocity of (0, 0, 1) this gives (0, 0, 3), a cone throw of 15
  // along z and a tyre throw of 6.
  const engine::Vec3 away = v - 2.0f * n;
  EXPECT_NEAR(ev.coneDir.x, away.x * 5, 1e-5f);
  EXPECT_NEAR(ev.coneDir.z, away.z * 5, 1e-5f);
  // The upward part is a fixed 4 and does not grow with the car's speed.
  EXPECT_EQ(ev.coneDir.y, 4);
  EXPECT_EQ(car->currentVelocity, v) << "a cone never slows the car";

  engine::GameObject* stack = Obstacle(ECollisionType::TireStack);
  auto* box = stack->AddComponent<engine::BoxCollider>();
  Hit(stack, 1, n, box);
  EXPECT_NEAR(ev.tiresDir.z, away.z * 2, 1e-5f);
  // Switching the collider off is what keeps the same stack from being hit again.
  EXPECT_FALSE(box->enabled());
}

TEST_F(EventTest, AContactThroughThePhysicsReachesTheCar) {
  Begin([](CarMovement& c) {
    auto* body = c.gameObject()->AddComponent<engine::Rigidbody>();
    // A kinematic body takes part in contacts without being moved by them, so the controller stays
    // in charge of the car's motion.
    body->SetIsKinematic(true);
    c.gameObject()->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 1, 4});
  });
  engine::GameObject* crate = Obstacle(ECollisionType::Breakable, 4);
  crate->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
  // The car's box reaches 2 ahead and the crate's 1 back, which leaves a gap of 0.5. The contact
  // therefore comes from driving and not from an overlap at the start.
  crate->transform().SetPosition(CarPosition() + engine::Vec3(0, 0, 3.5f));
  // Ends as soon as the crate breaks; 120 steps is the limit if no contact arrives.
  for (int i = 0; i < 120 && crate->activeSelf(); ++i) Step();
  EXPECT_FALSE(crate->activeSelf());
  EXPECT_EQ(ev.coins, 5);
  EXPECT_TRUE(ev.Called("DeleteRock 4"));

  engine::GameObject* cap = Pickup(ETriggerType::Coin);
  // The position is read again because the car has driven on since the crate was placed.
  cap->transform().SetPosition(CarPosition() + engine::Vec3(0, 0, 3));
  for (int i = 0; i < 120 && !Collected(cap); ++i) Step();
  EXPECT_TRUE(Collected(cap));
  // The 5 caps of the crate plus 1 for the coin.
  EXPECT_EQ(ev.coins, 6);
}

}  // namespace
