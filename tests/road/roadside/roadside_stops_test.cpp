// Big stops: the queue with its zen rules, where each kind is put and which side it takes, the
// arrows, the service asked for after a bump, and the stop components.
#include <gtest/gtest.h>

#include <functional>

#include "catalogue/ScoresManager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/storage/kv_store.h"
#include "road/roadside/GasStation.h"
#include "road/roadside/Motel.h"
#include "road/roadside/RoadIndicators.h"
#include "road/road_fixture.h"
#include "road/roadside/roadside_fixture.h"

using namespace road_test;
using engine::Random;

namespace {

// Zen mode is a static flag shared by the whole program, so it outlives the scene of the test that
// set it. Clearing it in TearDown also covers a test that an ASSERT ends early.
class RoadStopsTest : public testing_support::HeadlessTest {
 protected:
  void TearDown() override { ScoresManager::isZenMode = false; }
};

// One row per kind of stop. The pointers to members let a single loop call the placing method and
// read the countdown without a switch on the kind.
struct QueueCase {
  const char* name;
  void (RoadManager::*place)(bool);
  EBigPowerup kind;
  // Zen mode refuses some kinds, but their countdown is still expected to be re-armed. This flag
  // therefore decides only what the queue should hold.
  bool queuedInZen;
  int RoadManager::*countdown;
  int expectedCountdown;  // with the scripted draw 0.5
};

// The countdowns hold only for a draw of 0.5; another scripted value needs other figures for the
// kinds that draw their next distance.
const QueueCase kQueueCases[] = {
    {"Fuel", &RoadManager::PlaceFuel, EBigPowerup::Gas, true, &RoadManager::nextGasStation, 200},
    {"Service", &RoadManager::PlaceService, EBigPowerup::Service, false, &RoadManager::nextService, 1},
    {"Doughnut", &RoadManager::PlaceDoughnut, EBigPowerup::Doughnut, false, &RoadManager::nextDShop, 150},
    {"Motel", &RoadManager::PlaceMotel, EBigPowerup::Motel, true, &RoadManager::nextMotel, 375},
    {"Junkyard", &RoadManager::PlaceJunkyard, EBigPowerup::Junkyard, false, &RoadManager::nextJunkyard, 250},
    {"Police", &RoadManager::PlacePolice, EBigPowerup::Police, false, &RoadManager::nextPolice, 250},
};

// Runs each of the six kinds through both modes and both sides, 24 passes in all, on one road.
// Whatever a pass can change is therefore set again at its start.
TEST_F(RoadStopsTest, QueueingSetsTheSideAndReArmsAndZenModeQueuesOnlyFuelAndMotels) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  for (bool zen : {false, true}) {
    for (const QueueCase& c : kQueueCases) {
      for (bool right : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (zen ? " zen" : "") + (right ? " right" : " left"));
        ScoresManager::isZenMode = zen;
        r.waitingBigLeft = r.waitingBigRight = false;
        r.bigTypeLeft = r.bigTypeRight = EBigPowerup::None;
        // A value no row expects, so a countdown left untouched shows up as -7 instead of passing
        // by luck.
        r.*c.countdown = -7;
        // Paired with plane 321 below: a service that is really queued stores the plane number
        // here, and one refused by zen mode leaves the -1.
        r.lastService = -1;
        r.planeNumber = 321;
        // Draws left over from the previous pass would otherwise come before the 0.5 this pass
        // depends on.
        Random::ClearScript();
        Random::Script({0.5});
        (r.*c.place)(right);
        // Outside zen mode the answer is yes for each kind. In zen mode Fuel and Motel stay true,
        // while for example Police gives false and its side must stay None.
        const bool queued = !zen || c.queuedInZen;
        EXPECT_EQ(right ? r.waitingBigRight : r.waitingBigLeft, queued);
        EXPECT_EQ(right ? r.bigTypeRight : r.bigTypeLeft, queued ? c.kind : EBigPowerup::None);
        EXPECT_FALSE(right ? r.waitingBigLeft : r.waitingBigRight) << "the other side is left alone";
        EXPECT_EQ(r.*c.countdown, c.expectedCountdown) << "re-armed in every case";
        if (c.kind == EBigPowerup::Service) {
          EXPECT_EQ(r.lastService, queued ? 321 : -1);
        }
      }
    }
  }
}

// ---- placing -----------------------------------------------------------------------------------

struct StopScene {
  // The setup callback at the end of the constructor reads these pointers through this. Members
  // are initialised in the order they are declared, so scene has to stay last.
  std::vector<GameObject*> fuelL, fuelR;
  GameObject *garageL, *garageR, *shopL, *shopR, *motelL, *motelR, *junkL, *junkR, *policeL, *policeR;
  GameObject* emptyArrow = nullptr;
  RoadScene<> scene;

  // Made switched off, so a stop found active later can only have been switched on by a spawn.
  static GameObject* Stop(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->SetTag("bigpower");
    o->SetActive(false);
    return o;
  }
  static GameObject* ArrowTemplate(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    return o;
  }

  // Builds one object per kind and side first, then hands them to the road manager in the callback
  // given to the scene.
  StopScene()
      : fuelL{Stop("FuelTownL"), Stop("FuelCountryL"), Stop("FuelDirtL")},
        fuelR{Stop("FuelTownR"), Stop("FuelCountryR"), Stop("FuelDirtR")},
        garageL(Stop("GarageL")),
        garageR(Stop("GarageR")),
        shopL(Stop("ShopL")),
        shopR(Stop("ShopR")),
        motelL(Stop("MotelL")),
        motelR(Stop("MotelR")),
        junkL(Stop("JunkL")),
        junkR(Stop("JunkR")),
        policeL(Stop("PoliceL")),
        policeR(Stop("PoliceR")),
        emptyArrow(ArrowTemplate("EmptyArrow")),
        scene([this](RoadManager& r) {
          r.planeCount = 20;
          r.roadLength = 200;
          // The order matters: the index in this list is the road kind, with 0 for town, 1 for
          // country and 2 for dirt.
          for (GameObject* o : fuelL) r.gasStationL.emplace_back(o);
          for (GameObject* o : fuelR) r.gasStationR.emplace_back(o);
          r.garageL = garageL;
          r.garageR = garageR;
          r.doughnutL = shopL;
          r.doughnutR = shopR;
          r.motelL = motelL;
          r.motelR = motelR;
          r.junkyardL = junkL;
          r.junkyardR = junkR;
          r.policePatrolL = policeL;
          r.policePatrolR = policeR;
          // Added to the manager's own object; the tests then reach it through riObj.
          auto* arrows = r.gameObject()->AddComponent<RoadIndicators>();
          arrows->gasIndicator = ArrowTemplate("GasArrow");
          arrows->serviceIndicator = ArrowTemplate("ServiceArrow");
          arrows->donutIndicator = ArrowTemplate("DonutArrow");
          arrows->junkIndicator = ArrowTemplate("JunkArrow");
          arrows->emptyIndicator = emptyArrow;
        }) {}
};

// Describes one spawn and what it should leave behind. The functions take the side as a bool, true
// for right, so each row serves both sides.
struct SpawnCase {
  const char* name;
  std::function<void(RoadManager&, bool)> spawn;
  int visType;
  std::function<GameObject*(StopScene&, bool)> object;
  // Measured along the right axis of the add marker, and negated for the left side.
  float distance;
  // Added straight up in world space, not along the tilted marker.
  float lift;
  std::function<GameObject*(RoadIndicators&)> arrow;  // null: none
  // The value expected in placingBigL or placingBigR after the spawn. For fuel it depends on the
  // road kind: 20, 16 or 14.
  int sideTaken;
  // The flag holding the side for the next stop of this kind, which the spawn draws again.
  bool RoadManager::*reRolled;
};

// Fuel has three rows because the road kind picks the station object. Motel and Police have no
// arrow, and Police alone stands closer, at 3.5, and is raised by 0.05.
const SpawnCase kSpawnCases[] = {
    {"FuelTown", [](RoadManager& r, bool right) { r.SpawnFuel(right); }, 0,
     [](StopScene& s, bool right) { return (right ? s.fuelR : s.fuelL)[0]; }, 4, 0,
     [](RoadIndicators& a) { return a.GetGasIndicator(); }, 20, &RoadManager::nextGasStationRight},
    {"FuelCountry", [](RoadManager& r, bool right) { r.SpawnFuel(right); }, 1,
     [](StopScene& s, bool right) { return (right ? s.fuelR : s.fuelL)[1]; }, 4, 0,
     [](RoadIndicators& a) { return a.GetGasIndicator(); }, 16, &RoadManager::nextGasStationRight},
    {"FuelDirt", [](RoadManager& r, bool right) { r.SpawnFuel(right); }, 2,
     [](StopScene& s, bool right) { return (right ? s.fuelR : s.fuelL)[2]; }, 4, 0,
     [](RoadIndicators& a) { return a.GetGasIndicator(); }, 14, &RoadManager::nextGasStationRight},
    {"Service", [](RoadManager& r, bool right) { r.SpawnService(right); }, 1,
     [](StopScene& s, bool right) { return right ? s.garageR : s.garageL; }, 4, 0,
     [](RoadIndicators& a) { return a.GetServiceIndicator(); }, 20, &RoadManager::nextServiceRight},
    {"Doughnut", [](RoadManager& r, bool right) { r.SpawnDoughnut(right); }, 0,
     [](StopScene& s, bool right) { return right ? s.shopR : s.shopL; }, 4, 0,
     [](RoadIndicators& a) { return a.GetDonutIndicator(); }, 12, &RoadManager::nextDShopRight},
    {"Motel", [](RoadManager& r, bool right) { r.SpawnMotel(right); }, 1,
     [](StopScene& s, bool right) { return right ? s.motelR : s.motelL; }, 4, 0, nullptr, 11,
     &RoadManager::nextMotelRight},
    {"Junkyard", [](RoadManager& r, bool right) { r.SpawnJunkyard(right); }, 2,
     [](StopScene& s, bool right) { return right ? s.junkR : s.junkL; }, 4, 0,
     [](RoadIndicators& a) { return a.GetJunkIndicator(); }, 22, &RoadManager::nextJunkyardRight},
    {"Police", [](RoadManager& r, bool right) { r.SpawnPolice(right); }, 0,
     [](StopScene& s, bool right) { return right ? s.policeR : s.policeL; }, 3.5f, 0.05f, nullptr, 7,
     &RoadManager::nextPoliceRight},
};

TEST_F(RoadStopsTest, EachKindStandsBesideTheFrontPlaneTakesItsSideAndMovesItsArrow) {
  StopScene stops;
  RoadManager& r = *stops.scene.road;
  RoadIndicators& arrows = *r.riObj;
  r.ResetRoad();
  // A turned road, so the yaw-only rotation and the marker-relative arrow are visible.
  stops.scene.add->transform().SetRotation(engine::Euler(5, 30, 0));
  for (const SpawnCase& c : kSpawnCases) {
    for (bool right : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (right ? " right" : " left"));
      r.roadVisType = c.visType;
      // Everything starts set on both sides, so the checks can tell the side that was cleared from
      // the one that had to be left alone.
      r.edgeLSet = r.edgeRSet = r.borderLSet = r.borderRSet = r.fenceLSet = r.fenceRSet = true;
      r.noEdgeLeft = r.noEdgeRight = false;
      r.placingBigL = r.placingBigR = 0;
      (right ? r.waitingBigRight : r.waitingBigLeft) = true;
      (right ? r.bigTypeRight : r.bigTypeLeft) = EBigPowerup::Motel;
      // Starts at 0 so that the 1 expected after a service spawn is a visible change.
      r.nextService = 0;
      Random::ClearScript();
      // The draw decides the next side: 0.9 gives right and 0.1 gives left. The expected flag then
      // equals the side of this pass and flips between passes, so a skipped draw is noticed.
      Random::Script({right ? 0.9 : 0.1});
      c.spawn(r, right);
      const Transform& add = stops.scene.add->transform();
      // Mirrors the offsets. For Police on the left the stop is expected 3.5 against the marker's
      // right axis and 0.05 up.
      const float s = right ? 1.0f : -1.0f;
      GameObject* stop = c.object(stops, right);
      ASSERT_TRUE(stop->activeSelf());
      EXPECT_NEAR(engine::Distance(stop->transform().position(),
                                   add.position() + s * add.right() * c.distance + Vec3(0, c.lift, 0)),
                  0, 1e-4);
      // The marker is turned by (5, 30, 0), but the stop keeps only the 30 degrees of yaw and
      // stands upright.
      EXPECT_NEAR(engine::Angle(stop->transform().rotation(), engine::Euler(0, 30, 0)), 0, 1e-2);
      // The stop has to be the newest entry in the obstacle list of the current plane.
      EXPECT_EQ(r.ObstaclesOf(r.planeNumber)->back().Get(), stop);
      EXPECT_EQ(right ? r.placingBigR : r.placingBigL, c.sideTaken);
      EXPECT_EQ(right ? r.placingBigL : r.placingBigR, 0);
      EXPECT_FALSE(right ? r.waitingBigRight : r.waitingBigLeft);
      EXPECT_EQ(right ? r.bigTypeRight : r.bigTypeLeft, EBigPowerup::None);
      EXPECT_TRUE(right ? r.noEdgeRight : r.noEdgeLeft);
      EXPECT_FALSE(right ? r.edgeRSet || r.borderRSet || r.fenceRSet : r.edgeLSet || r.borderLSet || r.fenceLSet);
      EXPECT_TRUE(right ? r.edgeLSet && r.borderLSet && r.fenceLSet : r.edgeRSet && r.borderRSet && r.fenceRSet);
      EXPECT_EQ(r.*c.reRolled, right) << "the next side is drawn afresh";
      // The name is a plain C string, so it is wrapped to compare the text and not the pointers.
      if (c.name == std::string("Service")) {
        EXPECT_EQ(r.nextService, 1);
      }
      // An empty std::function tests false, which skips the rows given nullptr.
      if (c.arrow) {
        GameObject* arrow = c.arrow(arrows);
        ASSERT_NE(arrow, nullptr);
        ASSERT_TRUE(arrow->activeSelf());
        // The arrow stands eleven planes before the stop. With planeNumber 50 its position comes
        // from marker 39, while the sideways direction comes from marker 40.
        Transform* p = r.PlaneMarker(r.planeNumber - 11);
        Transform* q = r.PlaneMarker(r.planeNumber - 10);
        EXPECT_NEAR(engine::Distance(arrow->transform().position(), p->position() + s * 0.5f * q->right()), 0, 1e-4);
        // The arrow follows the full rotation of its marker, pitch included, and then turns 115
        // degrees: negative on the right, positive on the left.
        EXPECT_NEAR(engine::Angle(arrow->transform().rotation(), p->rotation() * engine::Euler(0, -115 * s, 0)), 0,
                    1e-2);
        // The three fuel rows and both sides share one arrow, so it must be off again for the next
        // activeSelf check to mean anything.
        arrow->SetActive(false);
      }
      // Switched off for the same reason, as ResetRoad is not called between passes.
      stop->SetActive(false);
    }
  }
}

TEST_F(RoadStopsTest, AFuelStationInZenModeHasNoArrowAndAnUnknownRoadKindUsesTheNearestStation) {
  StopScene stops;
  RoadManager& r = *stops.scene.road;
  r.ResetRoad();
  ScoresManager::isZenMode = true;
  r.SpawnFuel(true);
  EXPECT_TRUE(stops.fuelR[0]->activeSelf());
  EXPECT_FALSE(r.riObj->GetGasIndicator()->activeSelf());
  ScoresManager::isZenMode = false;
  // Only indices 0 to 2 have a station, so 5 falls back to index 2, with the same side value of 14
  // as a dirt road.
  r.roadVisType = 5;
  // The counter is compared with its earlier value, so warnings logged before this point do not
  // matter.
  const int warnings = engine::Log::WarningCount();
  r.SpawnFuel(false);
  EXPECT_TRUE(stops.fuelL[2]->activeSelf());
  EXPECT_EQ(r.placingBigL, 14);
  EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
}

TEST_F(RoadStopsTest, WithArrowsOffEveryArrowIsACopyOfTheEmptyTemplatePlacedAsUsual) {
  // Must come before the scene is built: the static flag is expected to be off as soon as the
  // scene exists.
  engine::Prefs::SetInt("indicatorsOn", 0);
  StopScene stops;
  RoadManager& r = *stops.scene.road;
  EXPECT_FALSE(RoadIndicators::indicatorsOn);
  RoadIndicators& arrows = *r.riObj;
  for (GameObject* a : {arrows.GetGasIndicator(), arrows.GetServiceIndicator(), arrows.GetDonutIndicator(),
                        arrows.GetJunkIndicator()}) {
    ASSERT_NE(a, nullptr);
    // The suffix shows that the getter returns an instance made from the template and not the
    // template itself.
    EXPECT_EQ(a->name(), "EmptyArrow(Clone)");
    EXPECT_FALSE(a->activeSelf());
  }
  EXPECT_NE(arrows.GetGasIndicator(), arrows.GetJunkIndicator()) << "one copy per kind";
  r.ResetRoad();
  // Turning arrows off changes only which object is used; the spawn still switches the copy on.
  r.SpawnJunkyard(false);
  EXPECT_TRUE(arrows.GetJunkIndicator()->activeSelf());
  engine::Prefs::SetInt("indicatorsOn", 1);
}

TEST_F(RoadStopsTest, ResetSwitchesEveryPlacedStopOffAndTheNextStopOfAKindMovesTheSameObject) {
  StopScene stops;
  RoadManager& r = *stops.scene.road;
  r.ResetRoad();
  r.SpawnService(true);
  const Vec3 first = stops.garageR->transform().position();
  // Moves the marker 30 along z between two spawns on the same side. The single garage object must
  // follow by exactly that much, even though it is still active.
  stops.scene.add->transform().SetPosition(stops.scene.add->transform().position() + Vec3(0, 0, 30));
  r.SpawnService(true);
  EXPECT_NEAR(engine::Distance(stops.garageR->transform().position(), first + Vec3(0, 0, 30)), 0, 1e-4);
  r.ResetRoad();
  EXPECT_FALSE(stops.garageR->activeSelf());
}

// ---- the service asked for after a bump --------------------------------------------------------

TEST_F(RoadStopsTest, ABumpWantsAServiceOnceAHundredPlanesHavePassedSinceTheLastAndASecondBumpRestartsTheDelay) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  // Fixes the due point: 40 plus 100 is plane 140. At 139 only 99 planes have passed and nothing
  // may change.
  r.lastService = 40;
  r.planeNumber = 100;
  // Here 1 means not yet; the wait reports that it is over by setting this to 0.
  r.nextService = 1;
  r.PlaceServiceNow();
  Step(3);
  EXPECT_EQ(r.nextService, 1);
  r.PlaceServiceNow();  // a second bump
  r.planeNumber = 139;
  Step(3);
  EXPECT_EQ(r.nextService, 1);
  r.planeNumber = 140;
  Step(1);
  EXPECT_EQ(r.nextService, 0);
  // Over: nothing more happens.
  r.nextService = 1;
  // The plane is still 140, so a wait that had not ended would set this to 0 again.
  Step(3);
  EXPECT_EQ(r.nextService, 1);
}

TEST_F(RoadStopsTest, TheServiceDelayEndsWithTheRoadSoItCannotReachIntoTheNextRun) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  // With the last service at 500 and the road at 510, only ten planes have passed and the wait is
  // still pending when the road stops.
  r.lastService = 500;
  r.planeNumber = 510;
  r.PlaceServiceNow();
  Step(2);
  r.StopRoad();  // the run ends
  r.ResetRoad();
  // Well past plane 600, where the old wait would have ended, so a wait that survived StopRoad
  // would show itself here.
  r.planeNumber = 700;
  r.nextService = 1;
  Step(3);
  EXPECT_EQ(r.nextService, 1);
}

// ---- stop components ---------------------------------------------------------------------------

TEST_F(RoadStopsTest, AFuelStationShowsItselfUsedAndIsOnAgainWhenPlacedAgain) {
  GameObject* station = GameObject::Create("FuelStation");
  // Kept off while it is put together, so that the trigger and animator are in place when the
  // station is first switched on.
  station->SetActive(false);
  auto* animator = roadside_test::AddBoolAnimator(station, {"collected"});
  GameObject* pickup = GameObject::Create("Pickup", &station->transform());
  auto* trigger = pickup->AddComponent<engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  auto* gas = pickup->AddComponent<GasStation>();
  gas->gas = animator;
  station->SetActive(true);
  // Nobody assigned trig: the component finds the collider on its own object.
  EXPECT_EQ(gas->trig.Get(), trigger);
  gas->PickupGas();
  EXPECT_TRUE(animator->GetBool("collected"));
  EXPECT_FALSE(trigger->enabled());
  // Switching off and on stands for being placed again by the road, and must bring the trigger
  // back without a call to ResetGas.
  station->SetActive(false);
  station->SetActive(true);
  EXPECT_TRUE(trigger->enabled()) << "on again with every placing";
  gas->PickupGas();
  // The direct reset, with no switching off, has to undo both effects of the pickup: the animator
  // flag and the disabled trigger.
  gas->ResetGas();
  EXPECT_FALSE(animator->GetBool("collected"));
  EXPECT_TRUE(trigger->enabled());
}

TEST_F(RoadStopsTest, AMotelShowsItsCapsOneByOneAndBothPrizesOnTheLastCapOnly) {
  GameObject* motel = GameObject::Create("Motel");
  motel->SetActive(false);
  auto* m = motel->AddComponent<Motel>();
  GameObject* prize = GameObject::Create("Prize", &motel->transform());
  GameObject* prize2 = GameObject::Create("Prize2", &motel->transform());
  auto* prizeAnim = roadside_test::AddBoolAnimator(prize, {"visible"});
  auto* prizeColl = prize->AddComponent<engine::BoxCollider>();
  roadside_test::AddBoolAnimator(prize2, {"visible"});
  auto* prize2Coll = prize2->AddComponent<engine::BoxCollider>();
  // Both prize colliders start disabled, so finding them enabled at the end proves that the last
  // cap did it.
  prizeColl->SetEnabled(false);
  prize2Coll->SetEnabled(false);
  m->prize = prize;
  m->prize2 = prize2;
  GameObject* caps = GameObject::Create("Caps", &motel->transform());
  std::vector<GameObject*> cap;
  // The caps are created in order under one parent, and the motel is expected to list them in that
  // same order. Each cap is given its motel by hand.
  for (int i = 0; i < 3; ++i) {
    cap.push_back(GameObject::Create("Cap" + std::to_string(i), &caps->transform()));
    cap.back()->SetActive(false);
    cap.back()->AddComponent<MotelCap>()->mot = m;
  }
  motel->SetActive(true);  // wakes, then waits switched off
  EXPECT_FALSE(motel->activeSelf());
  ASSERT_EQ(m->coins.size(), 3u);
  EXPECT_EQ(m->coins[2].Get(), cap[2]);
  // The motel's cached animator and collider are those of the first prize; the second prize is
  // checked through its own components.
  EXPECT_EQ(m->anim.Get(), prizeAnim);
  EXPECT_EQ(m->coll.Get(), prizeColl);

  motel->SetActive(true);  // placed by the road
  EXPECT_FALSE(prize->activeSelf());
  EXPECT_FALSE(prize2->activeSelf());
  // Despite its name this reads 3 before any cap is taken and 3 again after the next placing, so
  // it is the number still to collect.
  EXPECT_EQ(m->capsCollected, 3);
  // The first cap shows at once and the others follow one at a time: the second within 0.06
  // seconds, the third only after another step of that length.
  EXPECT_TRUE(cap[0]->activeSelf());
  EXPECT_FALSE(cap[1]->activeSelf());
  StepSeconds(0.06);
  EXPECT_TRUE(cap[1]->activeSelf());
  EXPECT_FALSE(cap[2]->activeSelf());
  StepSeconds(0.06);
  EXPECT_TRUE(cap[2]->activeSelf());

  // Two of three caps leave the prizes hidden; the third call shows both, enables their colliders
  // and sets their visible flags.
  m->CapCollected();
  m->CapCollected();
  EXPECT_FALSE(prize->activeSelf());
  m->CapCollected();
  EXPECT_TRUE(prize->activeSelf());
  EXPECT_TRUE(prize2->activeSelf());
  EXPECT_TRUE(prizeColl->enabled());
  EXPECT_TRUE(prize2Coll->enabled());
  EXPECT_TRUE(prizeAnim->GetBool("visible"));
  EXPECT_TRUE(prize2->GetComponent<engine::Animator>()->GetBool("visible"));
  // Placed again: prizes hidden, all caps to take.
  motel->SetActive(false);
  // The second placing must hide the prizes won in the first and restore the count from used up to
  // 3.
  motel->SetActive(true);
  EXPECT_FALSE(prize->activeSelf());
  EXPECT_EQ(m->capsCollected, 3);
}

}  // namespace
