// The rules of the other locations' generators step by step, on their locations' real roadside:
// the stop tables and Vietnam's slope-side stops, the doughnut refill, the fence gate, the desert's
// billboards and cacti, the three-start switch, the surface step and changer, the wait on held
// planes, widths, section lengths and the road colour.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/ScoresManager.h"
#include "road/locations/DesertRoad.h"
#include "road/locations/ForestRoad.h"
#include "road/locations/FranceRoad.h"
#include "road/locations/HanamiRoad.h"
#include "road/locations/JapanRoad.h"
#include "road/locations/MarsRoad.h"
#include "road/locations/SnowRoad.h"
#include "road/locations/VietnamRoad.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/SideObjects.h"
#include "engine/core/time.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

// Stands one location up as a base for single steps. A test clears what is due, makes one thing
// due, runs one step and reads the fields, with the car standing still.
template <class Generator>
struct Stood : TownRoad<Generator> {
  // The car is put on a plane of the road as it is after the reset, and one frame then runs before
  // any field is overwritten by a test.
  explicit Stood(const char* location) : TownRoad<Generator>(location) {
    this->road().ResetRoad();
    this->scene->PutCar(this->road().PlaneMarker(this->road().closestPlane)->position());
    this->headless.Step();
  }
  // Overwrites placeRocket as well as the stop countdowns. A test that wants a stop to be placed
  // and not just queued sets placeRocket to 40, and has to do so after this call.
  void NothingDue() {
    Generator& r = this->road();
    r.nextGasStation = r.nextDShop = r.nextMotel = r.nextJunkyard = r.nextPolice = 50;
    r.nextService = 1;
    r.waitingBigLeft = r.waitingBigRight = false;
    r.bigTypeLeft = r.bigTypeRight = EBigPowerup::None;
    r.placeRocket = 1;  // queued, not spawned
  }
  // Whether a stop of `kind` due on a plane of `section` is queued.
  bool Queues(int section, EBigPowerup kind) {
    // Clears everything first, so calls can follow one another in any order. The countdowns fall
    // due at different values: the service at 0, the others at -1.
    Generator& r = this->road();
    NothingDue();
    r.roadVisType = section;
    switch (kind) {
      case EBigPowerup::Service: r.nextService = 0; break;
      case EBigPowerup::Doughnut: r.nextDShop = -1; break;
      case EBigPowerup::Junkyard: r.nextJunkyard = -1; break;
      case EBigPowerup::Motel: r.nextMotel = -200; break;  // however long overdue
      case EBigPowerup::Police: r.nextPolice = -1; break;
      default: r.nextGasStation = -1; break;
    }
    r.StopsStep();
    // Either side counts, because the side a stop takes depends on flags of its own that this
    // helper leaves alone.
    return r.bigTypeLeft == kind || r.bigTypeRight == kind;
  }
};

// The repair service and motel rows by section: (service town, service country, motel country,
// motel dirt); the fuel, doughnut, police and junkyard rows are the model's everywhere.
struct StopCase {
  // The table below fills these by position, so a change in their order would compile and quietly
  // change what each location is expected to do.
  bool serviceTown, serviceCountry, motelCountry, motelDirt;
};

template <class Generator>
void ExpectStops(const char* location, StopCase c) {
  Stood<Generator> s(location);
  SCOPED_TRACE(location);
  EXPECT_EQ(s.Queues(0, EBigPowerup::Service), c.serviceTown);
  EXPECT_EQ(s.Queues(1, EBigPowerup::Service), c.serviceCountry);
  EXPECT_EQ(s.Queues(1, EBigPowerup::Motel), c.motelCountry);
  EXPECT_EQ(s.Queues(2, EBigPowerup::Motel), c.motelDirt);
  EXPECT_TRUE(s.Queues(2, EBigPowerup::Gas));
  EXPECT_TRUE(s.Queues(0, EBigPowerup::Doughnut));
  EXPECT_TRUE(s.Queues(1, EBigPowerup::Police));
  EXPECT_TRUE(s.Queues(1, EBigPowerup::Junkyard));
  // A motel overdue for ever blocks no later row.
  Generator& r = s.road();
  s.NothingDue();
  r.roadVisType = 1;
  // The motel is long overdue and the junkyard is due on the same country plane. Where the country
  // takes no motels, the motel's row has to be passed over and the junkyard queued. Where it does
  // take them the motel may win, so nothing is checked.
  r.nextMotel = -500;
  r.nextJunkyard = -1;
  r.StopsStep();
  if (!c.motelCountry) {
    EXPECT_TRUE(r.bigTypeLeft == EBigPowerup::Junkyard || r.bigTypeRight == EBigPowerup::Junkyard);
  }
}

// The four flags are service in town, service in the country, motel in the country, motel on dirt.
// Japan's row thus reads: services in the country, and no motels in either place. HanamiRoad is
// run over the japan location.
TEST(LocationRoadsStops, EachLocationQueuesItsServicesAndMotelsOnItsOwnSections) {
  ExpectStops<MarsRoad>("mars", {true, false, false, true});
  ExpectStops<FranceRoad>("france", {true, false, false, true});
  ExpectStops<JapanRoad>("japan", {false, true, false, false});
  ExpectStops<HanamiRoad>("japan", {false, true, false, false});
  ExpectStops<VietnamRoad>("vietnam", {false, true, false, false});
  ExpectStops<ForestRoad>("forest", {true, false, true, false});
  ExpectStops<DesertRoad>("desert", {true, false, true, false});
  ExpectStops<SnowRoad>("snow", {true, false, true, false});
}

// The countdowns a due service refills a near doughnut shop's with, over many draws.
template <class Generator>
std::set<int> DoughnutRefills(const char* location, int section) {
  Stood<Generator> s(location);
  Generator& r = s.road();
  std::set<int> seen;
  // If the five values are equally likely, the chance of 300 draws missing a given one is 0.8 to
  // the power of 300, far too small to matter. The set can therefore be compared whole, which
  // checks both bounds and the values between.
  for (int i = 0; i < 300; ++i) {
    s.NothingDue();
    r.roadVisType = section;
    r.nextService = 0;
    r.nextDShop = 3;
    r.StopsStep();
    // The step that draws the countdown also counts it down, so a draw of 21 is read as 20 and put
    // back to 21 here.
    seen.insert(r.nextDShop + 1);  // counted down once with the plane
  }
  return seen;
}

// The section passed has to be one where the location queues its services, 1 for Japan and Vietnam
// and 0 for the others, since it is the due service that triggers the refill.
TEST(LocationRoadsStops, TheLaterLocationsRefillTheDoughnutShopFrom21To25) {
  // The later draw is called with its bounds the wrong way round; it means 21 to 25 planes.
  const std::set<int> later = {21, 22, 23, 24, 25}, model = {15, 16, 17, 18, 19};
  EXPECT_EQ(DoughnutRefills<JapanRoad>("japan", 1), later);
  EXPECT_EQ(DoughnutRefills<VietnamRoad>("vietnam", 1), later);
  EXPECT_EQ(DoughnutRefills<ForestRoad>("forest", 0), later);
  EXPECT_EQ(DoughnutRefills<DesertRoad>("desert", 0), later);
  EXPECT_EQ(DoughnutRefills<SnowRoad>("snow", 0), model);
  EXPECT_EQ(DoughnutRefills<MarsRoad>("mars", 0), model);
}

TEST(LocationRoadsStops, VietnamPutsItsStopsAwayFromTheSlopeAndItsFuelBySection) {
  Stood<VietnamRoad> s("vietnam");
  VietnamRoad& r = s.road();
  for (EBigPowerup kind : {EBigPowerup::Service, EBigPowerup::Police, EBigPowerup::Junkyard}) {
    r.slopeRight = true;
    // The flags ask for the right side while the slope is on the right too, so a stop that lands
    // on the left shows that the slope overrules them.
    r.nextServiceRight = r.nextPoliceRight = r.nextJunkyardRight = true;
    EXPECT_TRUE(s.Queues(1, kind));
    EXPECT_EQ(r.bigTypeLeft, kind) << "on the left, away from the slope on the right";
    // Also when the left already waits: the flag is set, nothing queued.
    s.NothingDue();
    // The left is the one side these stops may take and it is already waiting. They must not fall
    // back to the slope's side, so the right stays empty although three stops are due.
    r.waitingBigLeft = true;
    r.nextServiceRight = r.nextPoliceRight = r.nextJunkyardRight = true;
    r.nextService = 0;
    r.nextPolice = r.nextJunkyard = -1;
    r.roadVisType = 1;
    r.StopsStep();
    EXPECT_FALSE(r.waitingBigRight);
  }
  EXPECT_FALSE(r.nextServiceRight);

  struct FuelCase {
    int section;
    bool slopeRight;
    float lastTurn;
    bool stationRight;
  };
  // In the country the station goes opposite the slope, on dirt it goes on the slope's side, and
  // in town it follows the last turn: right after -30, left after 30. In the four country and dirt
  // cases the turn points to the other side, so a station that followed the turn there would fail.
  for (FuelCase c : {FuelCase{1, true, -30, false}, FuelCase{1, false, 30, true}, FuelCase{2, true, 30, true},
                     FuelCase{2, false, -30, false}, FuelCase{0, true, -30, true}, FuelCase{0, true, 30, false}}) {
    s.NothingDue();
    r.placeRocket = 40;
    r.roadVisType = c.section;
    r.slopeRight = c.slopeRight;
    r.turnLastY = c.lastTurn;
    // At 10 planes to go the side is settled and the big sign goes up, well before the station
    // itself.
    r.nextGasStation = 10;
    r.gasSign->SetActive(false);
    r.noEdgeLeft = r.noEdgeRight = false;
    r.StopsStep();
    EXPECT_EQ(r.nextGasStationRight, c.stationRight) << "section " << c.section;
    ASSERT_TRUE(r.gasSign->activeSelf());
    const engine::Transform& add = r.addHelper->transform();
    // The signed distance along the road's right-hand direction: positive on the right, negative
    // on the left. Its size checks the gap to the road and its sign checks the side.
    const float across = glm::dot(r.gasSign->transform().position() - add.position(), add.right());
    EXPECT_NEAR(std::fabs(across), r.newRoadWidth + 0.1f, 1e-3f) << "the big sign just beyond the edge";
    EXPECT_EQ(across > 0, c.stationRight);
  }
}

TEST(LocationRoadsStops, VietnamKeepsDecorationsOffAFreshFuelStationAndItsFenceLinesOpen) {
  Stood<VietnamRoad> s("vietnam");
  VietnamRoad& r = s.road();
  s.NothingDue();
  r.placeRocket = 40;
  r.roadVisType = 1;
  // The station already waits on the right, so with placeRocket at 40 this step places it. The
  // decoration countdown of 0 then has to jump to 20, which keeps decorations away from the new
  // station.
  r.waitingBigRight = true;
  r.bigTypeRight = EBigPowerup::Gas;
  r.nextDecoR = 0;
  r.fenceLSet = r.fenceRSet = false;
  r.StopsStep();
  ASSERT_TRUE(r.gasStationR[1]->activeSelf());
  EXPECT_EQ(r.nextDecoR, 20);
  EXPECT_TRUE(r.fenceLSet && r.fenceRSet);
}

TEST(LocationRoadsStops, DesertBillboardsNeedAFreeSideByOccupancyAndFifteenSeconds) {
  Stood<DesertRoad> s("desert");
  DesertRoad& r = s.road();
  auto shown = [&] {
    int n = 0;
    for (auto& b : r.capBillboard) n += b && b->activeSelf() ? 1 : 0;
    return n;
  };
  // Repeats the step so that neither the presence nor the absence of a board rests on a single
  // call. The fields are written again every time in case the step changes them.
  auto attempts = [&](float occupied, int n) {
    for (int i = 0; i < n; ++i) {
      r.placeCoins = 9;
      r.roadVisType = 1;
      r.borderLeftOccupied = r.borderRightOccupied = occupied;
      r.PlaceBillboards();
    }
  };
  for (auto& b : r.capBillboard) b->SetActive(false);
  // Moves the last board far into the past, so the wait between boards is over and occupancy alone
  // can hold the first one back.
  r.lastBillboard = -100;
  attempts(0.5f, 40);
  EXPECT_EQ(shown(), 0) << "a side is free only at occupancy exactly 0";
  attempts(0, 40);
  ASSERT_EQ(shown(), 1);
  // No frame is stepped in this test, so the clock stands still. That allows the check on the
  // stored time and lets the wait be skipped by moving lastBillboard instead.
  const float now = static_cast<float>(engine::Time::time());
  EXPECT_FLOAT_EQ(r.lastBillboard, now);
  attempts(0, 40);
  EXPECT_EQ(shown(), 1) << "at most one every 15 s";
  r.lastBillboard = now - 15.5f;
  // The wait is over and both sides are free from the attempts above, so only the town section can
  // stop this call. The attempts that follow switch the section back to 1.
  r.roadVisType = 0;
  r.placeCoins = 9;
  r.PlaceBillboards();
  EXPECT_EQ(shown(), 1) << "none in town";
  attempts(0, 40);
  EXPECT_EQ(shown(), 2) << "the next once 15 s have passed";
  for (auto& b : r.capBillboard) {
    if (!b->activeSelf()) continue;
    const engine::Transform& add = r.addHelper->transform();
    EXPECT_NEAR(std::fabs(glm::dot(b->transform().position() - add.position(), add.right())), r.newRoadWidth + 1.5f, 1e-3f);
  }
}

// Counts the fence step's calls on the real generator.
template <class Generator>
struct FenceCounted : Generator {
  int fences = 0;
  // Takes the place of the real step: it counts the call and lays nothing. The frame run while the
  // location is stood up may count too, so the test zeroes the counter before each step.
  void PlaceFence() override { ++fences; }
};

template <class Generator>
void ExpectFenceGate(const char* location, bool onTownPlanes) {
  Stood<FenceCounted<Generator>> s(location);
  auto& r = s.road();
  for (int v = 0; v < 3; ++v) {
    s.NothingDue();
    r.roadVisType = v;
    r.fences = 0;
    r.StopsStep();
    // The conditional binds last, so this reads as one call if the plane is out of town or the
    // location fences its towns, and none otherwise.
    EXPECT_EQ(r.fences, v > 0 || onTownPlanes ? 1 : 0) << location << ", section " << v;
  }
}

TEST(LocationRoadsStops, TheFenceStepRunsOnTownPlanesOnlyOnMarsAndInVietnam) {
  ExpectFenceGate<MarsRoad>("mars", true);
  ExpectFenceGate<VietnamRoad>("vietnam", true);
  ExpectFenceGate<FranceRoad>("france", false);
  ExpectFenceGate<JapanRoad>("japan", false);
  ExpectFenceGate<ForestRoad>("forest", false);
  ExpectFenceGate<DesertRoad>("desert", false);
  ExpectFenceGate<SnowRoad>("snow", false);
}

// One switch plane at placeRocket 1 with the car's stage set.
template <class Generator>
void Switch(Stood<Generator>& s, int stage) {
  Generator& r = s.road();
  // The car's stage picks the section that begins: 2 starts a town (section 0), 1 starts dirt
  // (section 2) and 0 starts the country (section 1). A cap countdown of 9 keeps a cap run out of
  // the same step.
  s.scene->car.stage = stage;
  r.placingTownSign = false;
  r.noEdgeLeft = r.noEdgeRight = false;
  r.placeCoins = 9;
  r.placeRocket = 1;
  r.ObstaclesStep();
}

// The signs are stored in groups of three, so the index modulo 3 gives the kind whichever group is
// showing. It returns the first active one, or -1 when none is up.
int SpeedSignShown(RoadManager& r) {
  for (size_t i = 0; i < r.speedSign.size(); ++i)
    if (r.speedSign[i] && r.speedSign[i]->activeSelf()) return static_cast<int>(i % 3);
  return -1;
}

TEST(LocationRoadsSwitch, TheThreeStartSwitchBeginsEverySectionWithItsSpeedSign) {
  Stood<JapanRoad> s("japan");
  JapanRoad& r = s.road();
  struct Case {
    int stage, section, sign, level;
  };
  // A level of -1 means that the town start's road level is not checked. The fields below are set
  // again for each case, since each switch changes some of them.
  for (Case c : {Case{2, 0, 0, -1}, Case{1, 2, 2, 4}, Case{0, 1, 1, 2}}) {
    for (auto& sign : r.speedSign) sign->SetActive(false);
    r.nextGasStation = 40;
    // The cursors and slope flags start with values that only a country start may clear, which
    // puts both sides back at the beginning of their cycles with the slope's transitions ahead.
    r.brdrIndLeft = r.brdrIndRight = 17;
    r.slopeLStarted = r.slopeREnded = true;
    r.borderLSet = r.fenceLSet = r.edgeLSet = true;
    Switch(s, c.stage);
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(r.roadVisType, c.section);
    EXPECT_EQ(SpeedSignShown(r), c.sign);
    if (c.level >= 0) {
      EXPECT_EQ(r.roadLevel, c.level);
    }
    EXPECT_FALSE(r.edgeLSet);
    EXPECT_TRUE(r.borderLSet && r.fenceLSet) << "Japan keeps its rows and fences across a switch";
    EXPECT_EQ(r.nextGasStation, c.stage == 2 ? 42 : 40) << "a town start moves the fuel station two planes on";
    if (c.stage == 0) {
      EXPECT_EQ(r.brdrIndLeft, 0);
      EXPECT_EQ(r.brdrIndRight, 0);
      EXPECT_FALSE(r.slopeLStarted || r.slopeREnded);
    }
    EXPECT_EQ(r.placeRocket, 0);
  }
  // The slope side is drawn anew at every country start.
  std::set<bool> sides;
  // With even odds, 30 draws all giving the same side happen about once in 500 million runs, so a
  // miss here means the side is no longer drawn.
  for (int i = 0; i < 30; ++i) {
    Switch(s, 0);
    sides.insert(r.slopeRight);
  }
  EXPECT_EQ(sides.size(), 2u);
  // Only a town asks for a sign at 2: these towns have no exit sign.
  for (int stage : {0, 1, 2}) {
    s.scene->car.stage = stage;
    r.placingTownSign = false;
    r.placeCoins = 9;
    r.placeRocket = 2;
    r.ObstaclesStep();
    EXPECT_EQ(r.placingTownSign, stage == 2) << "stage " << stage;
  }
}

// The flag is static and outlives a test, so the destructor clears it on every way out of the
// scope. It writes false instead of the earlier value, so two of these must not be nested.
struct ZenMode {
  ZenMode() { ScoresManager::isZenMode = true; }
  ~ZenMode() { ScoresManager::isZenMode = false; }
};

// A cap run due, then the switch at 1: caps only outside zen mode, the section begins either way.
template <class Generator>
void ExpectZen(const char* location) {
  Stood<Generator> s(location);
  Generator& r = s.road();
  // Declared after the location, which is therefore built outside zen mode and taken down after
  // the flag has been cleared.
  ZenMode zen;
  // A countdown of 5 has a cap run due. Finding 8 or more afterwards shows that the countdown was
  // started again and not left at its old value.
  r.placeCoins = 5;
  r.ObstaclesStep();
  EXPECT_GE(r.placeCoins, 8) << location << ": zen mode lays no caps and starts the next countdown";
  Switch(s, 1);
  EXPECT_EQ(r.roadVisType, 2) << location << ": the switch runs in zen mode too";
}

TEST(LocationRoadsSwitch, ZenModeLaysNoCapsButKeepsTheSectionsInEveryLocation) {
  ExpectZen<MarsRoad>("mars");
  ExpectZen<FranceRoad>("france");
  ExpectZen<JapanRoad>("japan");
  ExpectZen<VietnamRoad>("vietnam");
  ExpectZen<ForestRoad>("forest");
  ExpectZen<DesertRoad>("desert");
  ExpectZen<SnowRoad>("snow");
}

TEST(LocationRoadsSwitch, TheDesertsDirtStartsUnderAnEagleAndTheForestsClearTheirRows) {
  Stood<DesertRoad> s("desert");
  DesertRoad& r = s.road();
  ASSERT_TRUE(r.eagle);
  r.eagle->SetActive(false);
  // One row and one fence line are left open on opposite sides. The desert's switch closes both,
  // where Japan's leaves them open.
  r.borderLSet = r.fenceRSet = true;
  Switch(s, 1);
  EXPECT_TRUE(r.eagle->activeSelf());
  EXPECT_FALSE(r.borderLSet || r.fenceRSet);
  r.eagle->SetActive(false);
  Switch(s, 0);
  EXPECT_FALSE(r.eagle->activeSelf()) << "only dirt starts";
}

TEST(LocationRoadsSwitch, MarsBeginsItsCountryAtTheExitSignOnDirtAndFranceWidensItsCountry) {
  Stood<MarsRoad> mars("mars");
  MarsRoad& m = mars.road();
  // Starts from a level that neither step would leave by chance. The switch must not touch it, and
  // the exit sign's step then sets it to 4 together with the country section.
  m.roadLevel = 0;
  Switch(mars, 0);
  EXPECT_EQ(m.roadLevel, 0) << "the switch leaves a Mars country start to the exit sign";
  m.AddTownSignEnd();
  EXPECT_EQ(m.roadVisType, 1);
  EXPECT_EQ(m.roadLevel, 4) << "Mars's country roads are dirt from the exit sign on";
  EXPECT_TRUE(m.townSignEnd->activeSelf());
  EXPECT_GT(m.nextEdgeBreakL, 0);

  Stood<FranceRoad> france("france");
  FranceRoad& f = france.road();
  f.thirdlevelHouse = true;
  Switch(france, 1);
  EXPECT_FALSE(f.thirdlevelHouse) << "a new dirt section may hold its one large house";
  struct Case {
    int section;
    float width;
  };
  for (Case c : {Case{0, 4}, Case{1, 4.5f}, Case{2, 4}}) {
    // The expectation is an offset from the standard width, so it holds for other standards: with
    // a standard of 4 the targets are 4, 4.5 and 4.
    f.roadVisType = c.section;
    EXPECT_FLOAT_EQ(f.WidthTarget(), f.standardRoadWidth + c.width - 4) << "France, section " << c.section;
  }
}

TEST(LocationRoadsTurns, TheLocationSurfaceStepStopsAtFiveAndZeroWhateverTheLevel) {
  Stood<ForestRoad> s("forest");
  ForestRoad& r = s.road();
  // Set above 5, so that a stop at 5 cannot come from the number of segments.
  r.roadTypeSegments = 8;
  struct Case {
    int level, type, change, typeAfter, changeAfter;
  };
  // Reaching an end does not clear the change at once: from 4 the step goes to 5 and keeps the
  // change at 1, and the next step, shown by the first case, stays at 5 and sets it to 0. The
  // levels vary to show that they play no part.
  for (Case c : {Case{4, 5, 1, 5, 0}, Case{2, 0, -1, 0, 0}, Case{1, 5, -1, 4, -1}, Case{1, 4, 1, 5, 1},
                 Case{0, 2, 1, 3, 1}}) {
    r.roadLevel = c.level;
    r.roadType = c.type;
    r.roadTypeChange = c.change;
    r.TurnsStep();
    EXPECT_EQ(r.roadType, c.typeAfter) << "level " << c.level << " type " << c.type;
    EXPECT_EQ(r.roadTypeChange, c.changeAfter) << "level " << c.level << " type " << c.type;
  }
}

TEST(LocationRoadsTurns, JapanCountsItsWaitOnHeldPlanesAndTheForestDoesNot) {
  Stood<JapanRoad> japan("japan");
  Stood<ForestRoad> forest("forest");
  for (LocationRoad* r : {static_cast<LocationRoad*>(&japan.road()), static_cast<LocationRoad*>(&forest.road())}) {
    // A big stop still being placed makes these held planes. Ten steps take Japan's wait from 30
    // to 20, while the forest's stays at 30.
    r->placingBigL = 5;
    r->waitValue = 30;
    for (int i = 0; i < 10; ++i) r->TurnsStep();
  }
  EXPECT_EQ(japan.road().waitValue, 20);
  EXPECT_EQ(forest.road().waitValue, 30);
}

TEST(LocationRoadsTurns, JapanAndVietnamAimAtTheirOwnWidthsAndColourTheTwoLineMarking) {
  Stood<JapanRoad> s("japan");
  JapanRoad& r = s.road();
  struct Case {
    bool twoLine;
    int section, surface;
    float width;
  };
  // The extra width of a two-line road applies on plain asphalt, surface 0. In the cases with
  // surface 2 or 5 the same road aims at 4 or 5 even though the two-line flag is still set.
  for (Case c : {Case{true, 0, 0, 7}, Case{true, 1, 0, 7.5f}, Case{true, 2, 0, 8}, Case{true, 0, 2, 4},
                 Case{true, 2, 5, 5}, Case{false, 1, 0, 4.5f}}) {
    r.road2Line = c.twoLine;
    r.roadVisType = c.section;
    r.roadType = c.surface;
    EXPECT_FLOAT_EQ(r.WidthTarget(), c.width) << c.twoLine << " " << c.section << " " << c.surface;
  }
  // Ten segments tell the two scales apart: surface 3 gives 3 / 5 = 0.6, where a share of the
  // segments would give 0.3. The two-line marking then raises green to 1.
  r.roadTypeSegments = 10;
  r.road2Line = false;
  const engine::Vec4 plain = r.GetRoadVertexColor(3);
  EXPECT_FLOAT_EQ(plain.r, 0.6f);
  EXPECT_FLOAT_EQ(plain.g, 0.6f);
  EXPECT_FLOAT_EQ(plain.b, 0.6f);
  EXPECT_FLOAT_EQ(plain.a, 0.6f);
  r.road2Line = true;
  EXPECT_FLOAT_EQ(r.GetRoadVertexColor(3).g, 1);
  EXPECT_FLOAT_EQ(r.GetRoadVertexColor(5).r, 1) << "fully dirt at 5 whatever the segments";
}

// SurfaceLook returns the time until it should be asked again and starts a change as a side
// effect, so the order of calls matters. Each part sets roadTypeChange back to 0 first, because
// while a change runs it merely asks for another 0.2.
TEST(LocationRoadsTurns, JapansSurfaceChangerRisesAFrameAfterAsphaltAndRestsAfterAFall) {
  Stood<VietnamRoad> s("vietnam");
  VietnamRoad& r = s.road();
  r.roadLevel = 2;
  r.roadType = 0;
  r.roadTypeChange = 0;
  EXPECT_FLOAT_EQ(r.SurfaceLook(), 0) << "one frame";
  EXPECT_EQ(r.roadTypeChange, 1);
  EXPECT_FLOAT_EQ(r.SurfaceLook(), 0.2f) << "only waits while the rise runs";
  // A level 2 road that has reached 5 turns round: the change becomes -1 and the time returned is
  // drawn between 5 and 8.
  r.roadType = 5;
  r.roadTypeChange = 0;
  const float rest = r.SurfaceLook();
  EXPECT_EQ(r.roadTypeChange, -1);
  EXPECT_GE(rest, 5);
  EXPECT_LE(rest, 8);
  r.roadLevel = 4;
  // The surface is still 5 from above. If level 4 aimed at the 9 segments, a rise would start
  // here; as it aims at 5, nothing changes and the next look is 2 away.
  r.roadTypeSegments = 9;
  r.roadTypeChange = 0;
  EXPECT_FLOAT_EQ(r.SurfaceLook(), 2);
  EXPECT_EQ(r.roadTypeChange, 0) << "level 4 aims at 5, not the scene's segments";
}

TEST(LocationRoadsTurns, SectionLengthsFollowEachLocationsTable) {
  Stood<MarsRoad> mars("mars");
  Stood<JapanRoad> japan("japan");
  Stood<VietnamRoad> vietnam("vietnam");
  struct Case {
    RoadManager* road;
    const char* name;
    int section, diff, length;
  };
  for (Case c : {Case{&mars.road(), "mars", 0, 40, 130}, Case{&mars.road(), "mars", 1, 40, 60},
                 Case{&mars.road(), "mars", 2, 40, 100}, Case{&japan.road(), "japan", 2, 40, 140},
                 Case{&japan.road(), "japan", 1, 40, 80}, Case{&vietnam.road(), "vietnam", 0, 40, 80},
                 Case{&vietnam.road(), "vietnam", 2, 40, 110}}) {
    c.road->roadVisType = c.section;
    // Written for each case because a dirt section raises it by 20, from 40 to 60, and the next
    // case on the same road would otherwise start from the raised value.
    c.road->placeRocketDiff = c.diff;
    c.road->PlaceRockets();
    EXPECT_EQ(c.road->placeRocket, c.length) << c.name << " section " << c.section;
    EXPECT_EQ(c.road->placeRocketDiff, c.section == 2 ? c.diff + 20 : c.diff) << c.name;
  }
  // Japan's towns are 50 planes early in the run and 30 from difficulty 16 on.
  japan.road().roadVisType = 0;
  // This is the car's own difficulty, a different number from placeRocketDiff, and of the sections
  // tried here it is used for Japan's towns.
  japan.scene->car.diff = 3;
  japan.road().PlaceRockets();
  EXPECT_EQ(japan.road().placeRocket, 50);
  japan.scene->car.diff = 16;
  japan.road().PlaceRockets();
  EXPECT_EQ(japan.road().placeRocket, 30);
}

TEST(LocationRoadsCacti, CactiGrowWhereEachLocationLetsThem) {
  Stood<VietnamRoad> vs("vietnam");
  VietnamRoad& v = vs.road();
  // Sorts the front plane's objects by the side of the add point they stand on, then empties the
  // list so that the next case counts only what it places itself.
  auto sides = [](RoadManager& r, auto& road) {
    // The objects on the front plane's list, by their side of the add point.
    int left = 0, right = 0;
    if (RoadManager::ObjectList* list = r.ObstaclesOf(r.planeNumber)) {
      for (RoadManager::ObjectRef& ref : *list) {
        GameObject* o = ref.Get();
        if (!o) continue;
        const engine::Transform& add = r.addHelper->transform();
        (glm::dot(o->transform().position() - add.position(), add.right()) > 0 ? right : left) += 1;
      }
      list->clear();
    }
    (void)road;
    return std::pair<int, int>(left, right);
  };
  struct Case {
    int section;
    bool slopeRight;
    int left, right;
  };
  // In the country a cactus grows only on the side away from the slope, on dirt both sides get
  // one, and a town gets none.
  for (Case c : {Case{1, true, 1, 0}, Case{1, false, 0, 1}, Case{2, true, 1, 1}, Case{0, true, 0, 0}}) {
    v.roadVisType = c.section;
    v.slopeRight = c.slopeRight;
    v.nextCactiL = v.nextCactiR = -1;
    v.placingBigL = v.placingBigR = 0;
    v.noEdgeLeft = v.noEdgeRight = false;
    // The list may already hold objects from the road laid at the start, and they would be counted
    // as cacti.
    if (RoadManager::ObjectList* list = v.ObstaclesOf(v.planeNumber)) list->clear();
    v.PlaceCacti();
    const auto [l, r] = sides(v, v);
    EXPECT_EQ(l, c.left) << "Vietnam section " << c.section << " slope right " << c.slopeRight;
    EXPECT_EQ(r, c.right) << "Vietnam section " << c.section << " slope right " << c.slopeRight;
    if (c.left) {
      EXPECT_GE(v.nextCactiL, 3);
      EXPECT_LE(v.nextCactiL, 10);
    } else {
      // A side that is due but not allowed still counts down, from -1 to -2, and so stays due. A
      // town returns before it counts, which leaves -1.
      EXPECT_EQ(v.nextCactiL, c.section == 0 ? -1 : -2) << "a town leaves the countdowns alone";
    }
  }

  Stood<DesertRoad> ds("desert");
  DesertRoad& d = ds.road();
  for (int section : {0, 1, 2}) {
    d.roadVisType = section;
    d.nextCactiL = d.nextCactiR = -1;
    d.noEdgeLeft = d.noEdgeRight = false;
    d.placingBigL = d.placingBigR = 0;
    if (RoadManager::ObjectList* list = d.ObstaclesOf(d.planeNumber)) list->clear();
    d.PlaceCacti();
    const auto [l, r] = sides(d, d);
    // The desert has no slope to keep clear, so both sides get a cactus outside the towns, and the
    // next one follows after 3 to 6 planes.
    EXPECT_EQ(l + r, section == 0 ? 0 : 2) << "desert section " << section;
    if (section > 0) {
      EXPECT_GE(d.nextCactiR, 3);
      EXPECT_LE(d.nextCactiR, 6);
    }
  }
  d.roadVisType = 1;
  d.nextCactiL = d.nextCactiR = -1;
  // The two sides are blocked for different reasons, the right by its missing edge and the left by
  // the big stop, so one call checks both rules.
  d.noEdgeRight = true;
  d.placingBigL = 3;
  if (RoadManager::ObjectList* list = d.ObstaclesOf(d.planeNumber)) list->clear();
  d.PlaceCacti();
  const auto [l, r] = sides(d, d);
  EXPECT_EQ(l + r, 0) << "a big stop being placed, or no edge, keeps a side bare";
}

}  // namespace
