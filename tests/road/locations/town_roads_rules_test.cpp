// The rules of the town-road generators step by step, on their locations' real roadside: the stop
// choice and its queues, the gas signs and traffic hold, the mended motel, the cap runs, the
// section switch and its sign gate, the surface ramp, the turn planner and the run reset.
#include <gtest/gtest.h>

#include <string>

#include "car/PowerupManager.h"
#include "catalogue/ScoresManager.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/UkraineRoad.h"
#include "road/roadside/HiddenCap.h"
#include "road/roadside/RoadIndicators.h"
#include "road/roadside/VisibleCap.h"
#include "road/roadside/WelcomeSign.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

// A generator reset for a run and left standing (no planner, no car moving): each test runs the
// steps it needs by hand.
template <class Generator>
struct Stood : TownRoad<Generator> {
  // The order matters: ResetRoad sets the road up first, then the car goes onto the marker of
  // closestPlane, then one headless step runs so that the scene has taken in both before a test
  // drives the generator by hand.
  explicit Stood(const char* location) : TownRoad<Generator>(location) {
    this->road().ResetRoad();
    this->scene->PutCar(this->road().PlaneMarker(this->road().closestPlane)->position());
    this->headless.Step();
  }
  // Clears every countdown so no stop is due.
  void NothingDue() {
    // The countdowns lose one per StopsStep and a stop falls due below zero, so 50 outlasts the
    // few steps a test takes after this call. nextService gets its own value because a service is
    // already due at 0; 1 is the nearest value that keeps it quiet.
    Generator& r = this->road();
    r.nextGasStation = r.nextDShop = r.nextMotel = r.nextJunkyard = r.nextPolice = 50;
    r.nextService = 1;
  }
};

// Holds the static zen flag for one scope. Declare it before the Stood object, so that the flag is
// already up when the constructor resets the road and still up while the road is torn down. The
// destructor writes false instead of the earlier value, so these scopes must not be nested.
struct ZenMode {
  ZenMode() { ScoresManager::isZenMode = true; }
  ~ZenMode() { ScoresManager::isZenMode = false; }
};

TEST(TownRoadsStops, EachLocationQueuesTheStopsItsTableNamesForTheSection) {
  // One row per kind and section: 0 is town, 1 country, 2 dirt. The last two flags are the
  // expected answers for Poland and Ukraine, so a change to either location's stop table shows up
  // as a named row.
  struct Case {
    const char* what;
    int section;
    EBigPowerup kind;
    bool polandQueues, ukraineQueues;
  };
  const Case cases[] = {
      {"service in town", 0, EBigPowerup::Service, true, false},
      {"service in country", 1, EBigPowerup::Service, false, true},
      {"motel on dirt", 2, EBigPowerup::Motel, true, false},
      {"motel in country", 1, EBigPowerup::Motel, false, true},
      {"police in country", 1, EBigPowerup::Police, true, true},
      {"junkyard in country", 1, EBigPowerup::Junkyard, true, true},
      {"doughnut shop in town", 0, EBigPowerup::Doughnut, true, true},
      {"fuel anywhere", 2, EBigPowerup::Gas, true, true},
  };
  // Generic over the road type so that both generators go through the same steps. One road serves
  // all the rows, so each call has to rebuild the countdowns, the section and both queues, or a
  // stop queued by an earlier row would answer for this one.
  auto run = [](auto& s, const Case& c) {
    auto& r = s.road();
    s.NothingDue();
    r.roadVisType = c.section;
    switch (c.kind) {
      case EBigPowerup::Gas: r.nextGasStation = -1; break;
      // A service is due at exactly 0, while the other stops are made due with -1.
      case EBigPowerup::Service: r.nextService = 0; break;
      case EBigPowerup::Doughnut: r.nextDShop = -1; break;
      case EBigPowerup::Junkyard: r.nextJunkyard = -1; break;
      case EBigPowerup::Motel: r.nextMotel = -1; break;
      case EBigPowerup::Police: r.nextPolice = -1; break;
      default: break;
    }
    r.placeRocket = 1;  // queued, not spawned
    r.waitingBigLeft = r.waitingBigRight = false;
    r.bigTypeLeft = r.bigTypeRight = EBigPowerup::None;
    r.StopsStep();
    // Either side counts as queued, since the table is about which kinds a section allows and not
    // about the side.
    return r.bigTypeLeft == c.kind || r.bigTypeRight == c.kind;
  };
  Stood<PolandRoad> poland("poland");
  // The row's label goes into the failure message because every row fails on this same line.
  for (const Case& c : cases) EXPECT_EQ(run(poland, c), c.polandQueues) << "Poland: " << c.what;
  Stood<UkraineRoad> ukraine("ukraine");
  for (const Case& c : cases) EXPECT_EQ(run(ukraine, c), c.ukraineQueues) << "Ukraine: " << c.what;
}

TEST(TownRoadsStops, AFuelStationWhoseSideWaitsHoldsBackEveryOtherStop) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  s.NothingDue();
  r.placeRocket = 1;
  r.nextGasStation = -1;
  // The station wants the right side, which the two lines below fill with a junkyard. The left
  // side stays free on purpose: a doughnut shop could go there if the fuel station did not hold it
  // back.
  r.nextGasStationRight = true;
  r.waitingBigRight = true;
  r.bigTypeRight = EBigPowerup::Junkyard;
  r.nextDShop = -3;  // due too, in town
  r.StopsStep();
  EXPECT_EQ(r.nextGasStation, -2) << "the fuel station stays due and its countdown keeps falling";
  EXPECT_FALSE(r.waitingBigLeft) << "no doughnut shop jumps the queue";
  // A queue is a flag plus a kind, so both are cleared to free the side. The station is still due
  // at -2, and the next step queues it.
  r.waitingBigRight = false;
  r.bigTypeRight = EBigPowerup::None;
  r.StopsStep();
  EXPECT_EQ(r.bigTypeRight, EBigPowerup::Gas);
  EXPECT_EQ(r.nextGasStation, 199) << "re-armed to 200 and counted down with the plane";
}

// Two rules that delay a doughnut shop. A service due in town re-arms a shop countdown of -4 to a
// value in 15..19, and the same step then takes one off, which gives the 14..18 checked here. A
// doughnut in the car blocks the shop without re-arming it, so its countdown just runs on from -1
// to -2.
TEST(TownRoadsStops, AServiceDueInTownPushesANearDoughnutShopBackAndADoughnutCarrierGetsNone) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  s.NothingDue();
  r.placeRocket = 1;
  r.roadVisType = 0;
  r.nextService = 0;
  r.nextDShop = -4;
  r.StopsStep();
  EXPECT_GE(r.nextDShop, 14);  // 15..19, counted down once
  EXPECT_LE(r.nextDShop, 18);

  s.NothingDue();
  s.scene->car.donuts = 1;
  r.nextDShop = -1;
  // Both decoration countdowns start at 20, well away from the 5 that a queued shop writes on its
  // side. That way an untouched value and a rewritten one can be told apart.
  r.nextDecoL = r.nextDecoR = 20;
  r.waitingBigLeft = r.waitingBigRight = false;
  r.StopsStep();
  EXPECT_FALSE(r.waitingBigLeft || r.waitingBigRight) << "no shop while the car carries a doughnut";
  EXPECT_EQ(r.nextDShop, -2);
  EXPECT_EQ(r.nextDecoL, 20) << "no attempt, decorations untouched";
  // The shop is still due at -2, so dropping the doughnut is enough for the next step to queue it;
  // nothing has to be re-armed.
  s.scene->car.donuts = 0;
  r.StopsStep();
  EXPECT_TRUE(r.waitingBigLeft || r.waitingBigRight);
  EXPECT_EQ(r.nextDShopRight ? r.nextDecoR : r.nextDecoL, 5) << "decorations keep off the shop's side";
}

TEST(TownRoadsStops, MexicoPutsItsDoughnutShopOnTheRightWhateverTheDraw) {
  Stood<MexicoRoad> s("mexico");
  MexicoRoad& r = s.road();
  s.NothingDue();
  r.placeRocket = 1;
  r.roadVisType = 0;
  r.nextDShop = -1;
  // Asks for the left side, so the shop on the right proves that Mexico overrides the drawn side
  // and does not merely agree with it.
  r.nextDShopRight = false;
  r.StopsStep();
  EXPECT_EQ(r.bigTypeRight, EBigPowerup::Doughnut);
  EXPECT_FALSE(r.waitingBigLeft);
  // With the right side waiting it stays due, even though the left is free.
  r.nextDShop = -1;
  r.StopsStep();
  EXPECT_LT(r.nextDShop, 0);
  EXPECT_FALSE(r.waitingBigLeft);
}

TEST(TownRoadsStops, TheGasSignsStandAtTenAndFiveAndTrafficWaitsForTheStation) {
  Stood<UkraineRoad> s("ukraine");
  UkraineRoad& r = s.road();
  s.NothingDue();
  // A placeRocket of 40 keeps the section switch far off. With the 1 used in the queue tests a
  // stop is only queued; here the station has to be put down as well.
  r.placeRocket = 40;
  r.roadVisType = 1;
  r.turnLastY = -30;  // the last turn went left: the station goes right
  r.nextGasStation = 10;
  r.StopsStep();
  EXPECT_TRUE(r.nextGasStationRight);
  ASSERT_TRUE(r.gasSign->activeSelf());
  const engine::Transform& add = r.addHelper->transform();
  // The dot product is the sign's sideways distance from the road's newest point, positive to the
  // right. Being greater than newRoadWidth means that it stands off the road and on the chosen
  // side.
  EXPECT_GT(glm::dot(r.gasSign->transform().position() - add.position(), add.right()), r.newRoadWidth);
  EXPECT_FALSE(s.traffic.cars) << "no new traffic until the station stands";
  // A step acts on the value it finds and then takes one off. The first step found 10 and left 9,
  // four more leave 5, and the sign on the road appears only in the step that finds 5.
  for (int i = 0; i < 4; ++i) r.StopsStep();
  EXPECT_EQ(r.nextGasStation, 5);
  EXPECT_FALSE(r.gasSignRoad->activeSelf());
  r.StopsStep();
  EXPECT_TRUE(r.gasSignRoad->activeSelf()) << "the sign on the road at five";
  // The countdown stands at 4 here, so five steps bring it to -1 and the sixth queues the station.
  // Reading 199 when traffic comes back shows that the station was queued and spawned in that same
  // step; a spawn one plane later would read 198. The limit of 20 ends the loop if no station is
  // put down.
  for (int plane = 0; plane < 20 && !s.traffic.cars; ++plane) r.StopsStep();
  EXPECT_EQ(r.nextGasStation, 199) << "queued on the first plane below zero, re-armed to 200";
  EXPECT_TRUE(s.traffic.cars) << "the station spawned and let traffic go";
  ASSERT_FALSE(s.alerts.shown.empty());
  EXPECT_EQ(s.alerts.shown.back(), "fuel R");
  EXPECT_TRUE(r.gasStationR[1]->activeSelf()) << "the country station";

  // No edge on the chosen side: no big sign, but the traffic hold all the same.
  s.NothingDue();
  r.gasSign->SetActive(false);
  // The last turn now went right, so the station goes left, the side whose edge is taken away
  // below. Traffic is switched back on first, or the hold could not be seen.
  r.turnLastY = 30;
  r.nextGasStation = 10;
  r.noEdgeLeft = true;
  s.traffic.cars = true;
  r.ObstaclesStep();  // leaves the edges alone
  r.StopsStep();
  EXPECT_FALSE(r.gasSign->activeSelf());
  EXPECT_FALSE(s.traffic.cars);
}

// Both sides wait at once, with different kinds. Letting the motel go must clear the right queue
// alone: if it cleared both, the fuel station on the left would be lost although its countdown had
// been spent on it.
TEST(TownRoadsStops, AUkrainianMotelLetsGoOnlyItsOwnQueue) {
  Stood<UkraineRoad> s("ukraine");
  UkraineRoad& r = s.road();
  s.NothingDue();
  r.placeRocket = 40;
  r.waitingBigLeft = true;
  r.bigTypeLeft = EBigPowerup::Gas;
  r.waitingBigRight = true;
  r.bigTypeRight = EBigPowerup::Motel;
  r.borderLeftOccupied = 0;
  // The left side is blocked for this plane only (a lot beside it): the motel goes first.
  GameObject* lot = GameObject::Create("Lot");
  lot->SetLayer(LocationRoad::kBorderLayer);
  lot->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
  // Ten units to the left of the point where the road is being built, on the border layer, so that
  // the lot blocks the left side and leaves the right one free. The headless step that follows
  // brings the new collider into the world before StopsStep looks at the sides.
  lot->transform().SetPosition(r.addHelper->transform().position() - r.addHelper->transform().right() * 10.0f);
  s.headless.Step();
  r.StopsStep();
  EXPECT_FALSE(r.waitingBigRight) << "the motel is let go";
  EXPECT_FALSE(r.motelR->activeSelf()) << "no motel stands on these roads";
  EXPECT_TRUE(r.waitingBigLeft) << "the fuel station waiting on the other side keeps its place";
  EXPECT_EQ(r.bigTypeLeft, EBigPowerup::Gas);
  GameObject::Destroy(lot);
  // The lot has to be gone from the world before the side is looked at again, hence a step between
  // Destroy and StopsStep.
  s.headless.Step();
  r.StopsStep();
  EXPECT_FALSE(r.waitingBigLeft);
  EXPECT_TRUE(r.gasStationL[0]->activeSelf()) << "and is put down once its side is free";
}

TEST(TownRoadsStops, ADoughnutArrowNeedsItsMarkersOrIsNotPlaced) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  GameObject* arrow = r.riObj->GetDonutIndicator();
  ASSERT_NE(arrow, nullptr);
  // Switched off before the shop is spawned, so an arrow found active afterwards could only have
  // been placed by SpawnDoughnut. The shop itself does not depend on the erased marker and must
  // still stand.
  arrow->SetActive(false);
  r.planeIDs.erase(r.planeNumber - 11);
  r.SpawnDoughnut(true);
  EXPECT_TRUE(r.doughnutR->activeSelf()) << "the shop stands";
  EXPECT_FALSE(arrow->activeSelf()) << "without the marker eleven planes back, no arrow";
}

TEST(TownRoadsCaps, ACapRunIsFiveCapsTwoEmptyPlanesAndTheSuperCapInOneLane) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  r.placeCoins = 8;
  r.placeCoinsX = 2;
  std::vector<GameObject*> caps;
  GameObject* super = nullptr;
  // A run takes eight planes, 5 caps + 2 empty + 1 super cap, so nine leave one to spare.
  for (int plane = 0; plane < 9; ++plane) {
    // The road does not advance here, so all nine steps add to the list of the same plane.
    // Remembering the size before each step makes the loop below look at the new objects alone and
    // count each cap once.
    const size_t before = r.ObstaclesOf(r.planeNumber)->size();
    r.ObstaclesStep();
    const auto& list = *r.ObstaclesOf(r.planeNumber);
    for (size_t i = before; i < list.size(); ++i) {
      GameObject* o = list[i].Get();
      if (o->GetComponent<HiddenCap>()) super = o;
      else if (o->GetComponent<VisibleCap>()) caps.push_back(o);  // decorations share the list
    }
  }
  ASSERT_EQ(caps.size(), 5u);
  ASSERT_NE(super, nullptr);
  // Each visible cap must point at the super cap that closes its own run, not merely at some
  // hidden cap.
  for (GameObject* c : caps) EXPECT_EQ(c->GetComponent<VisibleCap>()->hc.Get(), super->GetComponent<HiddenCap>());
  EXPECT_GE(r.placeCoins, 25) << "re-armed";
  const engine::Transform& add = r.addHelper->transform();
  EXPECT_NEAR(glm::dot(super->transform().position() - add.position(), add.right()), 2, 1e-3) << "the run's lane";
}

TEST(TownRoadsCaps, ZenModeLaysNoCapsButKeepsTheSections) {
  ZenMode zen;
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  const int rocketBefore = r.placeRocket;
  int rearmed = 0;
  for (int plane = 0; plane < 60; ++plane) {
    // Read before the step, because the step overwrites it: a 7 found here must already have
    // become 25 or more by the time the step returns.
    const int coins = r.placeCoins;
    r.ObstaclesStep();
    if (coins == 7) {
      EXPECT_GE(r.placeCoins, 25) << "re-armed at 7 on the same plane";
      ++rearmed;
    }
    for (const auto& o : *r.ObstaclesOf(r.planeNumber))
      EXPECT_FALSE(o->GetComponent<VisibleCap>() || o->GetComponent<HiddenCap>()) << "plane " << plane;
  }
  // Guards the check inside the loop, which would pass without testing anything if the countdown
  // never stood at 7.
  EXPECT_GT(rearmed, 0);
  EXPECT_LT(r.placeRocket, rocketBefore) << "the section still counts";
}

// While a town sign is pending, placeRocket may not go from 1 to 0, since reaching 0 is what
// changes the section. The switch would otherwise overtake the sign that belongs to the old
// section's end. The caps' countdown is separate and goes from 30 to 29.
TEST(TownRoadsSwitch, APendingTownSignHoldsTheSwitchAtOne) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  r.placeCoins = 30;
  r.placeRocket = 1;
  r.placingTownSign = true;
  r.ObstaclesStep();
  EXPECT_EQ(r.placeRocket, 1);
  EXPECT_EQ(r.placeCoins, 29) << "the caps' countdown goes on";
  r.placingTownSign = false;
  s.scene->car.stage = 1;  // a dirt section begins
  r.ObstaclesStep();
  EXPECT_EQ(r.placeRocket, 0);
  EXPECT_EQ(r.roadVisType, 2);
  EXPECT_EQ(r.roadLevel, 4);
  EXPECT_TRUE(r.speedSign[0]->activeSelf()) << "the dirt sign over the centre line";
  EXPECT_FLOAT_EQ(r.speedSign[0]->transform().eulerAngles().x, 0) << "standing upright";
  EXPECT_TRUE(PowerupManager::Instance->rockets[1]->activeSelf()) << "stage 1's marker";
  // The switch takes two steps: the one before reached 0 and set the section and its signs, and
  // this one, finding 0, gives the new section its length.
  r.ObstaclesStep();
  EXPECT_EQ(r.placeRocket, 80) << "Poland's first dirt section";
  EXPECT_EQ(r.placeRocketDiff, 20);
  r.roadVisType = 0;
  r.PlaceRockets();
  // A quarter of the growth of 20 is 5, so 60 of these 65 planes are the town's own base length.
  EXPECT_EQ(r.placeRocket, 65) << "its towns grow by a quarter of the growth";
}

TEST(TownRoadsSwitch, UkraineRampsBackToAsphaltFivePlanesBeforeATown) {
  Stood<UkraineRoad> s("ukraine");
  UkraineRoad& r = s.road();
  // Keeps cap runs out of the few steps taken here.
  r.placeCoins = 30;
  r.roadLevel = 4;
  r.roadTypeChange = 0;
  r.placeRocket = 5;
  s.scene->car.stage = 2;
  // This step finds placeRocket at 5 and starts the ramp: the level drops from 4 to 0 and the
  // surface is told to go down by one per plane. Starting five planes early leaves room for the
  // surface to come down before the town begins.
  r.ObstaclesStep();
  EXPECT_EQ(r.roadLevel, 0);
  EXPECT_EQ(r.roadTypeChange, -1);
  r.ObstaclesStep();  // 4
  r.ObstaclesStep();  // 3
  r.ObstaclesStep();  // 2: the town's sign is asked for
  EXPECT_TRUE(r.placingTownSign);
  // ObstaclesStep only raises the request; StopsStep is what puts the sign up and clears the flag,
  // so both have to run.
  r.StopsStep();  // both sides free: the entry sign stands
  EXPECT_FALSE(r.placingTownSign);
  EXPECT_TRUE(r.townSign->gameObject()->activeSelf());
  EXPECT_FALSE(s.traffic.left) << "no oncoming cars into a town";
}

TEST(TownRoadsSwitch, TheTownSignWaitsForBothSidesFree) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  s.NothingDue();
  r.placingTownSign = true;
  GameObject* lot = GameObject::Create("Lot");
  lot->SetLayer(LocationRoad::kBorderLayer);
  lot->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
  // A single blocked side, here twelve units to the right, is enough to hold the sign back. The
  // request must survive the failed attempt so that a later plane can try again.
  lot->transform().SetPosition(r.addHelper->transform().position() + r.addHelper->transform().right() * 12.0f);
  s.headless.Step();
  r.StopsStep();
  EXPECT_TRUE(r.placingTownSign);
  EXPECT_FALSE(r.townSign->gameObject()->activeSelf());
  GameObject::Destroy(lot);
  s.headless.Step();
  r.StopsStep();
  EXPECT_FALSE(r.placingTownSign);
  EXPECT_TRUE(r.townSign->gameObject()->activeSelf());
  EXPECT_TRUE(r.firstTownPlaced);
  EXPECT_EQ(r.roadLevel, 0);
  // Equal step and length mean that the current turn counts as finished, so the road runs straight
  // on from the sign.
  EXPECT_EQ(r.turnStep, 6);
  EXPECT_EQ(r.turnSteps, 6);
  // At stage 0 the next sign is the exit, with stage 0's marker at it; the country begins.
  r.placingTownSign = true;
  r.StopsStep();  // the next plane's rays find both sides free again
  EXPECT_FALSE(r.placingTownSign);
  EXPECT_TRUE(r.townSignEnd->activeSelf());
  EXPECT_EQ(r.roadVisType, 1);
  EXPECT_EQ(r.roadLevel, 1);
  EXPECT_TRUE(PowerupManager::Instance->rockets[0]->activeSelf());
  EXPECT_GE(r.nextEdgeBreakL, 16);
}

// Stood has already reset the road once, so the signs are raised by hand and a second reset must
// lower them. A new single sign needs a place both in ResetRoad and in this list.
TEST(TownRoadsReset, TheRunResetPutsAwayEverySingleSign) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  std::vector<GameObject*> signs = {r.gasSign.Get(), r.gasSignRoad.Get(), r.townSignEnd.Get()};
  for (auto& b : r.capBillboard) signs.push_back(b.Get());
  for (auto& b : r.speedSign) signs.push_back(b.Get());
  for (GameObject* o : signs) {
    ASSERT_NE(o, nullptr);
    o->SetActive(true);  // left standing when the last run ended
  }
  r.ResetRoad();
  for (GameObject* o : signs) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST(TownRoadsTurns, TheSurfaceRampFollowsItsLevel) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  struct Case {
    int level, type, change, wantType, wantChange;
  };
  // The surface moves by its change once per plane and the limit is noticed one plane late: at
  // level 4, type 4 becomes 5 with the change still 1, and only the next plane, starting at 5,
  // sets it to 0. Level 0 mirrors this at the bottom. Country differs at 0, where a downward
  // change is kept.
  const Case cases[] = {
      {1, 5, 1, 5, 0},   {1, 5, -1, 5, 0},  // country: a change at 5 is cancelled
      {1, 0, -1, 0, -1},                     // country at 0 going down: stays, the change kept
      {1, 2, 1, 3, 1},   {4, 5, 1, 5, 0},   {4, 4, 1, 5, 1}, {0, 0, -1, 0, 0}, {0, 1, -1, 0, -1},
  };
  for (const Case& c : cases) {
    r.roadLevel = c.level;
    r.roadType = c.type;
    r.roadTypeChange = c.change;
    r.placingBigL = 1;  // hold the heading; only the surface matters here
    r.TurnsStep();
    EXPECT_EQ(r.roadType, c.wantType) << "level " << c.level << " type " << c.type << " change " << c.change;
    EXPECT_EQ(r.roadTypeChange, c.wantChange) << "level " << c.level << " type " << c.type << " change " << c.change;
  }
}

// A straight border holds the heading. Both counters have to stand still together, or the wait
// would run out while the turn is still unfinished.
TEST(TownRoadsTurns, HeldPlanesNeitherTurnNorCountTheWait) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  r.startRotation = Vec3(0);
  r.targetRotation = Vec3(0, 40, 0);
  r.turnStep = 2;
  r.turnSteps = 4;
  r.waitValue = 4;
  r.borderStraightRight = true;
  r.TurnsStep();
  EXPECT_EQ(r.turnStep, 2);
  EXPECT_EQ(r.waitValue, 4);
  r.borderStraightRight = false;
  r.TurnsStep();
  EXPECT_EQ(r.turnStep, 3);
  EXPECT_EQ(r.waitValue, 3);
  // The heading comes from the step count before it is raised: 2 of 4 steps towards 40 degrees is
  // 20, although turnStep already reads 3.
  EXPECT_NEAR(r.addHelper->transform().eulerAngles().y, 20, 0.5) << "half way through the turn";
}

TEST(TownRoadsTurns, ThePlannerWaitsEightPlanesFirstAndStepsBackToTheCentreFarOut) {
  // Uses the plain fixture instead of Stood because the planner itself has to run, started with a
  // turn that is already complete.
  TownRoad<PolandRoad> t("poland");
  PolandRoad& r = t.road();
  r.turnStep = r.turnSteps = 20;
  t.Start(0);
  t.headless.Step(2);
  EXPECT_EQ(r.waitValue, 8) << "the first turn comes after eight planes";
  const float before = r.turnLastY;
  t.headless.Step(30);
  EXPECT_EQ(r.turnLastY, before) << "nothing planned while the wait runs";

  // Back-to-centre switches on beyond 1,000 units and off only nearer than ~948.7.
  engine::Transform& add = r.addHelper->transform();
  struct Case {
    float distance;
    bool was, want;
  };
  // 960 lies between the two limits, so it is tried with both states and must leave each as it
  // was. This gap keeps the planner from switching back and forth when the road runs along the
  // limit.
  const Case cases[] = {{1000.5f, false, true}, {960, true, true}, {960, false, false}, {940, true, false}};
  for (const Case& c : cases) {
    add.SetPosition(Vec3(0, 0, c.distance));
    r.backToCenter = c.was;
    r.PlanTurn();
    EXPECT_EQ(r.backToCenter, c.want) << c.distance;
  }
}

TEST(TownRoadsTurns, FlipsAndZigZagsFollowTheLastTurns) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  // Close to the centre with backToCenter off, so that the pull back to the centre does not decide
  // the turns tested below.
  r.addHelper->transform().SetPosition(Vec3(0, 0, 100));
  r.backToCenter = false;
  s.scene->car.diff = 12;  // far enough into the run for the widest town turns (65)
  // Town: a drawn +65 after a +100 bend would make 165: it is flipped.
  r.roadVisType = 0;
  r.turnLastY = 100;
  r.turnBLastY = 0;
  // The values are used up in the order of the draws. The town angle is 20 + 45 * draw, so 1.0
  // gives 65, and the length draw of 0 gives the shortest turn, 12 planes.
  engine::Random::Script({1.0, 0.0, 0.0});  // the angle at its top (65), sign +, the length
  r.PlanTurn();
  EXPECT_NEAR(r.turnLastY, -65, 1e-3);
  EXPECT_EQ(r.turnSteps, 12);
  EXPECT_EQ(r.waitValue, 12);
  // With L = 70 and B = 80 a +60 makes 130 (kept) and 210 with both (flipped).
  r.turnLastY = 70;
  r.turnBLastY = 80;
  // Solves 20 + 45 * draw = 60 for the draw. The sum with the last turn, 130, passes, but 70 + 80
  // + 60 = 210 over the last two turns does not, so the sign flips.
  engine::Random::Script({(60.0 - 20.0) / 45.0, 0.0, 0.0});
  r.PlanTurn();
  EXPECT_NEAR(r.turnLastY, -60, 1e-3);
  // Dirt: after exactly 10 degrees a sharp bend back; after 10.01 a nudge the same way.
  r.roadVisType = 2;
  r.turnLastY = 10;
  r.turnBLastY = 0;
  r.PlanTurn();
  EXPECT_LE(r.turnLastY, -80);
  r.turnLastY = 10.01f;
  r.PlanTurn();
  EXPECT_GE(r.turnLastY, 1);
  EXPECT_LE(r.turnLastY, 8);
  // Country in Poland: short turns, then twenty planes of straight road.
  r.roadVisType = 1;
  r.turnLastY = 0;
  r.PlanTurn();
  EXPECT_GE(r.turnSteps, 6);
  EXPECT_LE(r.turnSteps, 9);
  EXPECT_EQ(r.waitValue, 20);
  // The script is shared by the whole program and would leak into later tests. The checks above
  // are EXPECTs, which do not leave the function, so a failed one still gets here.
  engine::Random::ClearScript();
}

TEST(TownRoadsTurns, UkraineBendsGentlerAndLongerThanPoland) {
  Stood<UkraineRoad> s("ukraine");
  UkraineRoad& r = s.road();
  r.addHelper->transform().SetPosition(Vec3(0, 0, 100));
  s.scene->car.diff = 30;
  r.roadVisType = 2;
  // These draws are not scripted, so forty rounds probe the ranges instead of exact values.
  // PlanTurn overwrites both remembered turns, so they are set again each time; a last turn of 5
  // is small enough to call for the sharp bend back.
  for (int i = 0; i < 40; ++i) {
    r.turnLastY = 5;
    r.turnBLastY = 0;
    r.PlanTurn();
    EXPECT_LE(r.turnLastY, -40);
    EXPECT_GE(r.turnLastY, -110) << "capped at 110 however far the run has come";
    EXPECT_GE(r.turnSteps, 20);
    EXPECT_LE(r.turnSteps, 29);
    EXPECT_EQ(r.waitValue, r.turnSteps);
  }
  r.roadVisType = 0;
  r.turnLastY = 0;
  r.PlanTurn();
  EXPECT_GE(r.turnSteps, 20);
  EXPECT_LE(r.turnSteps, 39);
  // A large growth value makes the point clear: from sixteen sections on, a Ukrainian town gets 30
  // planes and the 40 adds nothing to it.
  r.placeRocketDiff = 40;
  s.scene->car.diff = 16;
  r.roadVisType = 0;
  r.PlaceRockets();
  EXPECT_EQ(r.placeRocket, 30) << "towns shorten after sixteen sections";
}

}  // namespace
