// Cap runs and their super cap, the next run's lane and distance, speed signs, the eagle, and the
// small components on pickups.
#include <gtest/gtest.h>

#include "catalogue/ScoresManager.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "road/roadside/CoffeeMissed.h"
#include "road/roadside/CollectFX.h"
#include "road/roadside/HiddenCap.h"
#include "road/roadside/VisibleCap.h"
#include "road/road_fixture.h"
#include "road/roadside/roadside_fixture.h"

using namespace road_test;
using engine::Random;

namespace {

class RoadCapsTest : public testing_support::HeadlessTest {
 protected:
  // The zen flag is static and outlives a test. The missed-stop test ends with it set, so it is
  // cleared here for whatever runs next.
  void TearDown() override { ScoresManager::isZenMode = false; }

  // A run as a location lays it: five caps in one lane, each linked to the super cap at its end.
  struct Run {
    HiddenCap* super = nullptr;
    engine::Animator* animator = nullptr;
    engine::Collider* collider = nullptr;
    std::vector<VisibleCap*> caps;
  };
  Run LayRun() {
    Run run;
    GameObject* superCap = GameObject::Create("SuperCap");
    // The object stays off while it is put together. `HiddenCap` hides its collider when it wakes,
    // so the animator and the collider have to be there by then.
    superCap->SetActive(false);
    run.animator = roadside_test::AddBoolAnimator(superCap, {"visible"});
    run.collider = superCap->AddComponent<engine::SphereCollider>();
    run.collider->SetIsTrigger(true);
    run.super = superCap->AddComponent<HiddenCap>();
    superCap->SetActive(true);
    for (int i = 0; i < 5; ++i) {
      GameObject* cap = GameObject::Create("Cap");
      auto* visible = cap->AddComponent<VisibleCap>();
      // All five caps share one super cap, and this link is their one tie to the run: the count is
      // kept in the super cap.
      visible->hc = run.super;
      run.caps.push_back(visible);
    }
    return run;
  }
};

TEST_F(RoadCapsTest, TheSuperCapShowsAfterTheFifthCapOfItsRunAndNotBefore) {
  Run run = LayRun();
  EXPECT_FALSE(run.collider->enabled()) << "hidden when placed";
  // The counter runs down, from 5 to 0, and the super cap shows when the last cap has been
  // counted.
  EXPECT_EQ(run.super->capsCollected, 5);
  for (int i = 0; i < 4; ++i) {
    run.caps[static_cast<size_t>(i)]->hc->CapCollected();
    EXPECT_FALSE(run.collider->enabled()) << i;
    EXPECT_FALSE(run.animator->GetBool("visible"));
  }
  run.caps[4]->hc->CapCollected();
  EXPECT_TRUE(run.collider->enabled());
  EXPECT_TRUE(run.animator->GetBool("visible"));
}

TEST_F(RoadCapsTest, AMissedCapKeepsTheSuperCapHiddenAndAPooledSuperCapNeedsFiveAgain) {
  Run run = LayRun();
  // The fourth cap is missed, so four calls bring the counter from 5 to 1 and it stays there.
  for (int i : {0, 1, 2, 4}) run.caps[static_cast<size_t>(i)]->hc->CapCollected();
  EXPECT_EQ(run.super->capsCollected, 1);
  EXPECT_FALSE(run.collider->enabled());
  // Back to the pool and placed for another run.
  run.super->gameObject()->SetActive(false);
  // Switching on starts the count afresh. If the 1 were kept, the first cap of the next run would
  // already show the super cap.
  run.super->gameObject()->SetActive(true);
  EXPECT_EQ(run.super->capsCollected, 5);
  for (int i = 0; i < 4; ++i) run.super->CapCollected();
  EXPECT_FALSE(run.collider->enabled());
  run.super->CapCollected();
  EXPECT_TRUE(run.collider->enabled());
}

TEST_F(RoadCapsTest, TheNextRunLiesInOneOfThreeLanesAfterTwentyFiveToThirtyFourPlanesOrEightToElevenWithMoreCaps) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  struct Case {
    bool moreCoins;
    double laneDraw, countDraw;
    int lane, count;
  };
  // The first draw picks the lane and the second the distance. A lane draw of 0.5 falls in the
  // middle third and gives 0. A count draw of 0.5 gives 25 + floor(10 x 0.5) = 30, and with more
  // caps 0.999 gives 8 + floor(4 x 0.999) = 11.
  const Case cases[] = {
      {false, 0.0, 0.0, -2, 25}, {false, 0.5, 0.999, 0, 34}, {false, 0.99, 0.5, 2, 30},
      {true, 0.0, 0.0, -2, 8},   {true, 0.99, 0.999, 2, 11},
  };
  for (const Case& c : cases) {
    r.moreCoins = c.moreCoins;
    Random::ClearScript();
    Random::Script({c.laneDraw, c.countDraw});
    r.PlaceCoins();
    EXPECT_EQ(r.placeCoinsX, c.lane);
    EXPECT_EQ(r.placeCoins, c.count) << c.moreCoins;
  }
  // Unscripted, the bounds hold.
  for (int i = 0; i < 200; ++i) {
    // Even rounds use the short distances and odd rounds the long ones, so both ranges are tried a
    // hundred times.
    r.moreCoins = i % 2 == 0;
    r.PlaceCoins();
    EXPECT_TRUE(r.placeCoinsX == -2 || r.placeCoinsX == 0 || r.placeCoinsX == 2);
    EXPECT_GE(r.placeCoins, r.moreCoins ? 8 : 25);
    EXPECT_LE(r.placeCoins, r.moreCoins ? 11 : 34);
  }
}

TEST_F(RoadCapsTest, SectionLengthsGrowWithEachDirtSection) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  // Town, country, dirt, town ... from a reset: the n-th dirt section lasts 70 + 20 (n - 1), the
  // country section after k dirt sections 60 + 10 k.
  for (int cycle = 0; cycle < 4; ++cycle) {
    // The order inside a cycle matters, because the manager counts its dirt sections. Country is
    // asked for before the dirt of the same cycle, so in cycle 2 two dirt sections lie behind it
    // and it lasts 60 + 20 = 80.
    r.roadVisType = 0;
    r.PlaceRockets();
    EXPECT_EQ(r.placeRocket, 50);
    r.roadVisType = 1;
    r.PlaceRockets();
    EXPECT_EQ(r.placeRocket, 60 + 10 * cycle);
    r.roadVisType = 2;
    r.PlaceRockets();
    EXPECT_EQ(r.placeRocket, 70 + 20 * cycle);
  }
}

// The order of the members matters. The hook that runs while `scene` is built fills `signs` and
// `eagle`, so both must be initialised before it; declared later, they would be written to before
// they exist.
struct SignScene {
  std::vector<GameObject*> signs;
  GameObject* eagle = nullptr;
  RoadScene<> scene;
  SignScene()
      : scene([this](RoadManager& r) {
          for (int i = 0; i < 6; ++i) {
            GameObject* sign = GameObject::Create("SpeedSign" + std::to_string(i));
            sign->SetActive(false);
            if (i != 4) sign->AddComponent<PlaneID>();
            signs.push_back(sign);
            // Entries 0 to 2 are the left signs and 3 to 5 the right ones, each in order of
            // difficulty, so difficulty 2 on the right is entry 5.
            r.speedSign.emplace_back(sign);
          }
          eagle = GameObject::Create("Eagle");
          r.eagle = eagle;
        }) {}
};

TEST_F(RoadCapsTest, SpeedSignsStandOnEachSideThatHasEdgesAndGoOnTheFrontPlane) {
  SignScene f;
  RoadManager& r = *f.scene.road;
  r.ResetRoad();
  Transform& add = f.scene.add->transform();
  add.SetRotation(engine::Euler(0, 30, 0));
  r.newRoadWidth = 5;
  struct Case {
    bool noLeft, noRight;
    int diff;
    int left, right;  // sign entries shown, -1 none
  };
  const Case cases[] = {{false, false, 0, 0, 3}, {false, true, 1, 1, -1}, {true, false, 2, -1, 5}, {true, true, 1, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diff);
    // Signs shown by the previous case would otherwise count as shown by this one.
    for (GameObject* sign : f.signs) sign->SetActive(false);
    r.noEdgeLeft = c.noLeft;
    r.noEdgeRight = c.noRight;
    // The front plane stays the same through all cases and its list keeps growing, so the growth
    // is checked and not the size.
    const size_t listed = r.ObstaclesOf(r.planeNumber)->size();
    r.AddSpeedSign(c.diff);
    int shown = 0;
    for (int i = 0; i < 6; ++i) {
      const bool expected = i == c.left || i == c.right;
      EXPECT_EQ(f.signs[static_cast<size_t>(i)]->activeSelf(), expected) << i;
      shown += expected;
    }
    EXPECT_EQ(r.ObstaclesOf(r.planeNumber)->size(), listed + static_cast<size_t>(shown));
    for (int i : {c.left, c.right}) {
      if (i < 0) continue;
      GameObject* sign = f.signs[static_cast<size_t>(i)];
      const float side = i < 3 ? -1.0f : 1.0f;
      // A sign stands 0.5 inside the road's width, here 5 - 0.5 = 4.5 to the side, and 0.05 above
      // the add point. Left and right differ in the sign of the offset.
      EXPECT_NEAR(engine::Distance(sign->transform().position(),
                                   add.position() + side * add.right() * 4.5f + Vec3(0, 0.05f, 0)),
                  0, 1e-4);
      // The yaw of 30 comes from the add point; the other two angles are fixed.
      EXPECT_NEAR(engine::Angle(sign->transform().rotation(), engine::Euler(-90, 30, 180)), 0, 1e-2);
      if (auto* id = sign->GetComponent<PlaneID>()) {
        EXPECT_EQ(id->index, r.planeNumber);
      }
    }
  }
}

TEST_F(RoadCapsTest, TheEagleSitsOnTheRightRoadEdgeOffEveryRecycleListUntilTheReset) {
  SignScene f;
  RoadManager& r = *f.scene.road;
  r.ResetRoad();
  Transform& add = f.scene.add->transform();
  add.SetRotation(engine::Euler(4, -60, 0));
  // Unlike the signs, the eagle gets the full width as its offset, so it sits 6 to the right.
  r.newRoadWidth = 6;
  r.AddEagle();
  EXPECT_TRUE(f.eagle->activeSelf());
  EXPECT_NEAR(engine::Distance(f.eagle->transform().position(), add.position() + add.right() * 6.0f), 0, 1e-4);
  // Just the yaw is taken over: the add point is pitched by 4 degrees, but the eagle stays level.
  EXPECT_NEAR(engine::Angle(f.eagle->transform().rotation(), engine::Euler(0, -60, 0)), 0, 1e-2);
  // Being on no plane's list, the eagle is not switched off when a plane is recycled. That is why
  // the reset has to do it.
  for (auto& [plane, list] : r.obstacles)
    for (auto& o : list) EXPECT_NE(o.Get(), f.eagle);
  r.ResetRoad();
  EXPECT_FALSE(f.eagle->activeSelf());
}

TEST_F(RoadCapsTest, AMissedStopIsCheckedOutsideZenModeOnlyAndTakingItDisarmsTheCheck) {
  for (bool zen : {false, true}) {
    ScoresManager::isZenMode = zen;
    GameObject* pickup = GameObject::Create("FuelPickup");
    // Waking decides whether the check is armed, so the checker has to be linked while the pickup
    // is still off.
    pickup->SetActive(false);
    auto* trigger = pickup->AddComponent<engine::BoxCollider>();
    // The trigger starts disabled, like that of a pickup taken before, to show that waking enables
    // it again.
    trigger->SetEnabled(false);
    auto* missed = pickup->AddComponent<CoffeeMissed>();
    GameObject* checker = GameObject::Create("MissedChecker");
    checker->SetActive(false);
    missed->missedChecker = checker;
    pickup->SetActive(true);
    EXPECT_TRUE(trigger->enabled());
    EXPECT_EQ(checker->activeSelf(), !zen);
    // In zen mode the checker is already off, and the call must leave it so.
    missed->DisableMissedChecker();
    EXPECT_FALSE(checker->activeSelf());
  }
}

TEST_F(RoadCapsTest, APickupShowsItsEffect) {
  GameObject* pickup = GameObject::Create("Cap");
  auto* fx = pickup->AddComponent<CollectFX>();
  GameObject* effect = GameObject::Create("Sparkle");
  effect->SetActive(false);
  fx->vfx = effect;
  fx->ShowVFX();
  EXPECT_TRUE(effect->activeSelf());
  fx->vfx = nullptr;
  fx->ShowVFX();  // nothing to show: nothing happens
}

}  // namespace
