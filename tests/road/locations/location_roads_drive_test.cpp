// The other locations' generators driven 3,000 planes on seed 1 over their locations' real
// roadside: sections in order with their log lines and markers, fuel stations spaced and logged,
// each location's turns, widths and surface within its own rules, its stops where its table puts
// them, cacti where they grow; and the tutorial's road straight and bare.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "road/locations/DesertRoad.h"
#include "road/locations/ForestRoad.h"
#include "road/locations/FranceRoad.h"
#include "road/locations/HanamiRoad.h"
#include "road/locations/JapanRoad.h"
#include "road/locations/MarsRoad.h"
#include "road/locations/SnowRoad.h"
#include "road/locations/TutorialRoad.h"
#include "road/locations/VietnamRoad.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/SideObjects.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

// One turn as DriveRoad saw it planned. The section is -1 when the road changed section in the
// same step, so the per-section checks pass over a turn that can't be assigned to either.
struct Turn {
  int section;
  float yaw;  // the planned change
  float steps;
  bool toCentre;
  int plane;  // the front plane it was planned on
};

// What one drive leaves behind. It holds plain values only, because the checks read it after the
// road and its world have been destroyed.
struct Drive {
  std::vector<std::pair<int, int>> sections;  // (section type, plane) at each change
  std::vector<int> fuelPlanes;
  std::vector<Turn> turns;
  std::set<float> widths[3];  // the half-widths aimed at, by section type
  int maxSurface = 0;
  // The larger of |x| and |z| over the drive, not a straight-line distance: a helper at x = 300, z
  // = -400 gives 400.
  float farthest = 0;
  // These count appearances, except cacti, which is the highest number seen standing at one
  // moment.
  int motelsShown = 0, exitSignsShown = 0, billboardsShown = 0, cacti = 0, eagles = 0;
  std::string log;
};

// Counts the appearances of one pooled object that is used again and again. Shown must be called
// once per step for the same object, since each call replaces the remembered state.
struct Watch {
  bool wasOn = false;
  Vec3 at{0};
  bool Shown(const GameObject* o) {
    const bool on = o && o->activeSelf();
    const Vec3 p = o ? o->transform().position() : Vec3(0);
    // A reused object can move to its next place without ever being seen off, so a jump counts as
    // a new appearance too. On at z = 100 and then on at z = 700 counts twice; standing still
    // counts once.
    const bool fresh = on && (!wasOn || engine::Distance(p, at) > 0.5f);
    wasOn = on;
    at = p;
    return fresh;
  }
};

// The pool's objects standing now (cacti come from the side-object pool in Vietnam and from the
// town decorations in the desert).
template <class Pool>
int ActiveChildren(Pool* pool) {
  if (!pool) return 0;
  const engine::Transform& t = pool->gameObject()->transform();
  int n = 0;
  // Only direct children are counted, and by their own switch, so a child left on under a
  // switched-off pool would still count.
  for (int i = 0; i < t.childCount(); ++i) n += t.GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// Drives one generator step by step until the front plane reaches the given number, comparing the
// road before and after each step to collect the Drive. The location picks the roadside and names
// the log file; it need not match the generator, as the Hanami drive passes "japan".
template <class Generator>
Drive DriveRoad(const char* location, int planes) {
  // The process id keeps test processes running side by side out of each other's logs. Two drives
  // in one process can share a name, so the file is removed both before and after use.
  const std::string logPath = ::testing::TempDir() + "location_roads_" + location + "_" + std::to_string(::getpid()) + ".log";
  std::remove(logPath.c_str());
  engine::Log::SetFile(logPath);
  Drive d;
  {
    // The inner scope destroys the road while the log still goes to this file; only then is the
    // log detached and read back.
    TownRoad<Generator> t(location);
    Generator& r = t.road();
    t.Start();
    // Stations 0 to 2 watch the left side and 3 to 5 the right, so index 4 is gasStationR[1].
    std::vector<Watch> stations(6), boards(r.capBillboard.size());
    Watch motelL, motelR, exitSign, eagle;
    // No section has type -1, so the first step records the section the road starts in.
    int lastSection = -1;
    // Starting from the road's present value keeps a preset turn from being recorded as a planned
    // one.
    float lastTurn = r.turnLastY;
    // The guard ends a stalled drive after 216,000 steps; the plane check after the loop then
    // reports it.
    for (int guard = 0; r.planeNumber < planes && guard < 60 * 60 * 60; ++guard) {
      const int sectionBefore = r.roadVisType;
      t.headless.Step();
      if (r.roadVisType != lastSection) {
        d.sections.emplace_back(r.roadVisType, r.planeNumber);
        lastSection = r.roadVisType;
      }
      for (size_t i = 0; i < 6; ++i) {
        const auto& side = i < 3 ? r.gasStationL : r.gasStationR;
        // The plane noted is the front plane at the moment the station appears, which is what the
        // spacing check measures between.
        if (stations[i].Shown(side[i % 3].Get())) d.fuelPlanes.push_back(r.planeNumber);
      }
      d.motelsShown += (motelL.Shown(r.motelL.Get()) ? 1 : 0) + (motelR.Shown(r.motelR.Get()) ? 1 : 0);
      d.exitSignsShown += exitSign.Shown(r.townSignEnd.Get()) ? 1 : 0;
      d.eagles += eagle.Shown(r.eagle.Get()) ? 1 : 0;
      for (size_t i = 0; i < boards.size(); ++i) d.billboardsShown += boards[i].Shown(r.capBillboard[i].Get()) ? 1 : 0;
      // The target width is sampled on the last step of a width change, and not while narrowing or
      // in a step that switches section, where it could be filed under the wrong type. Frames that
      // repeat the same target collapse in the set.
      if (r.roadChangeStep == r.roadChangeSteps - 1 && !r.narrowingRoad && sectionBefore == r.roadVisType)
        d.widths[std::clamp(r.roadVisType, 0, 2)].insert(r.newRoadWidth);
      d.maxSurface = std::max(d.maxSurface, r.roadType);
      // The test is made at compile time, so each generator looks only at the pool its cacti come
      // from; for the others the count stays 0.
      if constexpr (std::is_same_v<Generator, VietnamRoad>)
        d.cacti = std::max(d.cacti, ActiveChildren(SideObjects::Instance));
      if constexpr (std::is_same_v<Generator, DesertRoad>)
        d.cacti = std::max(d.cacti, ActiveChildren(CityDecors::Instance));
      // A turn is noticed by its value changing, so two in a row with exactly the same yaw, and
      // nothing else between, make one record.
      if (r.turnLastY != lastTurn) {
        const int section = sectionBefore == r.roadVisType ? r.roadVisType : -1;
        d.turns.push_back({section, r.turnLastY, r.turnSteps, r.backToCenter, r.planeNumber});
        lastTurn = r.turnLastY;
      }
      const Vec3 p = r.addHelper->transform().position();
      d.farthest = std::max({d.farthest, std::fabs(p.x), std::fabs(p.z)});
    }
    EXPECT_GE(r.planeNumber, planes) << location << ": the drive stalled";
    // Sections are recorded as the generator enters them, so up to two may still lack a marker
    // taken by the car: 20 sections need at least 18 markers.
    EXPECT_GE(t.taker->markers + 2, static_cast<int>(d.sections.size())) << location << ": markers the car took";
    EXPECT_GT(t.taker->firstTowns, 5) << location << ": every town sign carries the first-town trigger";
    EXPECT_GT(t.taker->narrows, 5) << location << ": each town's end lets oncoming cars back";
    // Ties the traffic's own count to the stations seen appearing, so a station missed or counted
    // twice by its Watch fails here.
    EXPECT_EQ(t.traffic.carsOn, static_cast<int>(d.fuelPlanes.size())) << location;
  }
  engine::Log::SetFile({});
  std::ifstream in(logPath);
  std::stringstream text;
  text << in.rdbuf();
  d.log = text.str();
  std::remove(logPath.c_str());
  return d;
}

void ExpectSectionsCycle(const Drive& d, const char* location) {
  std::vector<int> order;
  for (auto [type, plane] : d.sections)
    if (order.empty() || order.back() != type) order.push_back(type);
  // Seven entries must read 0, 1, 2, 0, 1, 2, 0: two whole cycles and the start of a third,
  // beginning in town. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_GE(order.size(), 7u) << location << ": town-country-dirt cycles in 3,000 planes";
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(order[i], static_cast<int>(i % 3)) << location << ": section " << i << " out of order";
  for (auto [type, plane] : d.sections) {
    static const char* kNames[] = {"town", "country", "dirt"};
    // Only the text before the plane number is searched for, so this proves that each type was
    // logged, not at which plane.
    const std::string line = std::string("road: ") + kNames[type] + " begins at plane ";
    EXPECT_NE(d.log.find(line), std::string::npos) << location << ": no line '" << line << "'";
  }
}

void ExpectFuelSpacing(const Drive& d, const char* location) {
  // At the widest allowed gap of 240, 3,000 planes hold 12.5 gaps, hence at least 12 stations.
  ASSERT_GE(d.fuelPlanes.size(), 12u) << location;
  for (size_t i = 1; i < d.fuelPlanes.size(); ++i) {
    const int gap = d.fuelPlanes[i] - d.fuelPlanes[i - 1];
    EXPECT_GE(gap, 190) << location << ": stations " << i - 1 << " and " << i;
    EXPECT_LE(gap, 240) << location << ": stations " << i - 1 << " and " << i << " too far apart";
  }
  EXPECT_NE(d.log.find("road: fuel station at plane "), std::string::npos) << location;
}

// The allowed lists are indexed by section type, so three are needed. A section with no recorded
// width passes, so a test that needs a widening must check for it separately.
void ExpectWidths(const Drive& d, const char* location, std::vector<std::vector<float>> allowed) {
  for (int v = 0; v < 3; ++v)
    for (float w : d.widths[v]) {
      const auto& ok = allowed[static_cast<size_t>(v)];
      EXPECT_TRUE(std::any_of(ok.begin(), ok.end(), [&](float a) { return std::fabs(a - w) < 1e-4f; }))
          << location << ": half-width " << w << " aimed at in section " << v;
    }
}

void ExpectCommon(const Drive& d, const char* location) {
  ExpectSectionsCycle(d, location);
  ExpectFuelSpacing(d, location);
  EXPECT_LE(d.maxSurface, 5) << location << ": the surface tops out at 5";
  EXPECT_EQ(d.maxSurface, 5) << location << ": dirt sections reach fully dirt";
  EXPECT_LT(d.farthest, town_road_test::kRoadStaysWithin) << location;
}

// Normal (not back-to-centre) turns of the section, in [lo, hi] degrees.
int CountTurns(const Drive& d, int section, float lo, float hi, const char* location) {
  int n = 0;
  for (size_t i = 0; i < d.turns.size(); ++i) {
    const Turn& t = d.turns[i];
    if (t.toCentre || t.section != section) continue;
    // Counted before the range is checked, so a turn with a bad angle fails on its own without
    // also lowering the count.
    ++n;
    const float a = std::fabs(t.yaw);
    EXPECT_GE(a, lo - 1e-3f) << location << " turn " << i << " in section " << section;
    EXPECT_LE(a, hi + 1e-3f) << location << " turn " << i << " in section " << section;
  }
  return n;
}

TEST(LocationRoadsDrive, MarsRunsThreeThousandPlanes) {
  const Drive d = DriveRoad<MarsRoad>("mars", 3000);
  ExpectCommon(d, "mars");
  EXPECT_GT(d.exitSignsShown, 3) << "Mars's towns end at an exit sign";
  ExpectWidths(d, "mars", {{4}, {4}, {4}});
  // Country sections are a fixed 60 switch planes: never much longer than a town.
  EXPECT_NE(d.log.find("road: motel at plane "), std::string::npos) << "motels on Mars's dirt";
  EXPECT_GT(CountTurns(d, 1, 15, 55, "mars"), 5);
}

TEST(LocationRoadsDrive, FranceRunsThreeThousandPlanes) {
  const Drive d = DriveRoad<FranceRoad>("france", 3000);
  ExpectCommon(d, "france");
  EXPECT_GT(d.exitSignsShown, 3) << "France's towns end at an exit sign";
  ExpectWidths(d, "france", {{4}, {4.5f}, {4}});
  // ExpectWidths would accept an empty set, so this makes sure the 4.5 was really aimed at.
  EXPECT_FALSE(d.widths[1].empty()) << "a country section widened the road";
}

void ExpectJapan(const Drive& d, const char* location) {
  ExpectCommon(d, location);
  EXPECT_EQ(d.motelsShown, 0) << location << " never puts up a motel";
  EXPECT_EQ(d.exitSignsShown, 0) << location << "'s towns have no exit sign";
  // With the two-line marking the asphalt is 3 wider than the surfaced road.
  ExpectWidths(d, location, {{7, 4}, {7.5f, 4.5f}, {8, 5}});
  // Both counts are checked after the loop, so the rules inside can't pass merely because no turn
  // reached them.
  int town = 0, spaced = 0;
  for (size_t i = 0; i < d.turns.size(); ++i) {
    const Turn& t = d.turns[i];
    if (t.toCentre || t.section != 0) continue;
    ++town;
    EXPECT_FLOAT_EQ(std::fabs(t.yaw), 20) << location << ": town turns are 20 degrees";
    EXPECT_FLOAT_EQ(t.steps, 4) << location << ": over 4 planes";
    // Then straight road: the next turn of the same town comes 30 planes after this one.
    if (i + 1 < d.turns.size() && d.turns[i + 1].section == 0 && !d.turns[i + 1].toCentre) {
      ++spaced;
      // One plane of tolerance on the 30: after a turn recorded at plane 400, the next may come at
      // 429 but not at 428.
      EXPECT_GE(d.turns[i + 1].plane - t.plane, 29) << location << ": town turn " << i;
    }
  }
  EXPECT_GT(town, 5) << location;
  EXPECT_GT(spaced, 2) << location;
  EXPECT_GT(CountTurns(d, 1, 15, 45, location), 5);
  EXPECT_GT(CountTurns(d, 2, 20, 60, location), 5);
}

TEST(LocationRoadsDrive, JapanRunsThreeThousandPlanes) { ExpectJapan(DriveRoad<JapanRoad>("japan", 3000), "japan"); }

TEST(LocationRoadsDrive, TheSeasonalJapanRoadDrivesAsJapansDoes) {
  const Drive japan = DriveRoad<JapanRoad>("japan", 3000);
  const Drive hanami = DriveRoad<HanamiRoad>("japan", 3000);
  ExpectJapan(hanami, "hanami");
  // Compared as exact pairs of type and plane, so a section starting one plane later would already
  // fail.
  EXPECT_EQ(hanami.sections, japan.sections) << "the same seed lays the same sections";
  EXPECT_EQ(hanami.fuelPlanes, japan.fuelPlanes);
}

TEST(LocationRoadsDrive, VietnamRunsThreeThousandPlanes) {
  const Drive d = DriveRoad<VietnamRoad>("vietnam", 3000);
  ExpectCommon(d, "vietnam");
  EXPECT_EQ(d.motelsShown, 0) << "Vietnam never puts up a motel";
  ExpectWidths(d, "vietnam", {{7, 4}, {7.5f, 4.5f}, {8, 5}});
  int town = 0;
  for (const Turn& t : d.turns) {
    if (t.toCentre || t.section != 0) continue;
    ++town;
    EXPECT_FLOAT_EQ(std::fabs(t.yaw), 20) << "Vietnam's town turns are 20 degrees";
    // The angle is the same as in Japan's towns, but the turn is spread over 10 to 13 planes
    // instead of 4.
    EXPECT_GE(t.steps, 10);
    EXPECT_LE(t.steps, 13);
  }
  EXPECT_GT(town, 3);
  EXPECT_GT(CountTurns(d, 2, 10, 45, "vietnam"), 5);
  EXPECT_GT(d.cacti, 0) << "cacti stand beside Vietnam's road";
}

TEST(LocationRoadsDrive, TheForestDesertAndSnowRunThreeThousandPlanes) {
  const Drive forest = DriveRoad<ForestRoad>("forest", 3000);
  ExpectCommon(forest, "forest");
  ExpectWidths(forest, "forest", {{4}, {4.5f}, {5}});
  EXPECT_EQ(forest.eagles, 0);

  const Drive snow = DriveRoad<SnowRoad>("snow", 3000);
  ExpectCommon(snow, "snow");
  ExpectWidths(snow, "snow", {{4}, {4.5f}, {5}});

  const Drive desert = DriveRoad<DesertRoad>("desert", 3000);
  ExpectCommon(desert, "desert");
  EXPECT_GT(desert.eagles, 3) << "an eagle over each dirt start";
  EXPECT_GT(desert.billboardsShown, 2) << "cap billboards on free desert sides";
  EXPECT_GT(desert.cacti, 0) << "cacti beside the desert road";
  // The checks the three locations share run once all the drives are done; each drive's log text
  // was kept in its Drive.
  for (const Drive* d : {&forest, &snow, &desert}) {
    EXPECT_EQ(d->exitSignsShown, 0) << "these towns have no exit sign";
    EXPECT_NE(d->log.find("road: motel at plane "), std::string::npos) << "motels in the country";
  }
}

TEST(LocationRoadsDrive, TheTutorialRoadStaysStraightAndBare) {
  testing_support::HeadlessWorld headless;
  road_test::RoadScene<TutorialRoad> scene([](TutorialRoad& r) {
    r.planeCount = 24;
    r.roadLength = 120;
    r.roadStart = -15;
  });
  TutorialRoad& r = *scene.road;
  r.ResetRoad();
  // Taken after the reset and before generation starts, so any stop the road schedules while
  // driving shows up as a changed value.
  const int gas = r.nextGasStation, dshop = r.nextDShop, motel = r.nextMotel, police = r.nextPolice;
  const float width = r.newRoadWidth;
  const float yaw = r.addHelper->transform().eulerAngles().y;
  r.StartGenerate();
  scene.PutCar(r.PlaneMarker(r.closestPlane)->position() + Vec3(0, 0.6f, 0));
  scene.driver->speed = 0.8f;
  for (int guard = 0; r.planeNumber < 400 && guard < 60 * 60 * 10; ++guard) headless.Step();
  // Stops the test if the drive stalled; otherwise the unchanged values below would prove little.
  ASSERT_GE(r.planeNumber, 400);
  EXPECT_EQ(r.nextGasStation, gas);
  EXPECT_EQ(r.nextDShop, dshop);
  EXPECT_EQ(r.nextMotel, motel);
  EXPECT_EQ(r.nextPolice, police);
  EXPECT_FLOAT_EQ(r.newRoadWidth, width);
  EXPECT_NEAR(r.addHelper->transform().eulerAngles().y, yaw, 1e-3f) << "the road never turns";
  EXPECT_FALSE(r.waitingBigLeft || r.waitingBigRight);
  // Covers the last 21 planes, 380 to 400 when the drive ends at 400, which fits within the road's
  // 24. A plane with no list at all counts as bare.
  for (int p = r.planeNumber - 20; p <= r.planeNumber; ++p)
    if (auto* list = r.ObstaclesOf(p)) {
      EXPECT_TRUE(list->empty()) << "nothing stands beside plane " << p;
    }
}

}  // namespace
