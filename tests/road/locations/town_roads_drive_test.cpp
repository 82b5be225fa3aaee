// Each town-road generator driven 3,000 planes on seed 1 over its location's real roadside: the
// sections follow one another in order with their signs, fuel stations come at least every ~200
// planes announced by the big gas sign and the side alert, every stop's pickups lie on the road, the
// road turns by its location's rules and stays within reach of the world's centre.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/UkraineRoad.h"
#include "car/TriggerType.h"
#include "road/roadside/WelcomeSign.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

struct Turn {
  int section;
  float yaw;  // the planned change
  bool toCentre;
};

struct Drive {
  std::vector<std::pair<int, int>> sections;  // (section type, plane) at each change
  std::vector<int> fuelPlanes;                // planes a fuel station was put down on
  std::vector<Turn> turns;
  float farthest = 0;
  int pickupsJudged = 0, pickupsOff = 0;  // the stops' pickups beside the road laid, on each plane
  int gasSignShown = 0, roadGasSignShown = 0, billboardsShown = 0, exitSignsShown = 0, entrySignsShown = 0;
  std::string log;
};

// Counts the times a single object is shown again (it was off, or moved while on).
struct Watch {
  bool wasOn = false;
  Vec3 at{0};
  bool Shown(const GameObject* o) {
    const bool on = o && o->activeSelf();
    const Vec3 p = o ? o->transform().position() : Vec3(0);
    const bool fresh = on && (!wasOn || engine::Distance(p, at) > 0.5f);
    wasOn = on;
    at = p;
    return fresh;
  }
};

// The pickups of the stops standing now that lie beside the road already laid, and how many of
// them lie beyond the road's half-width there (where the car could not drive through them).
template <class Generator>
std::pair<int, int> PickupsOffTheRoad(const Generator& r) {
  int judged = 0, off = 0;
  auto judge = [&](const GameObject& pickup) {
    const Vec3 at = pickup.transform().position();
    // The nearest pair of road edge points, and the quad it begins unless it is the front one.
    size_t nearest = 0;
    float best = 1e9f;
    for (size_t v = 0; v + 1 < r.verts.size(); v += 2) {
      const float d = engine::Distance(at, (r.verts[v] + r.verts[v + 1]) * 0.5f);
      if (d < best) best = d, nearest = v;
    }
    if (nearest == 0 || nearest + 3 >= r.verts.size()) return;  // beyond the road laid so far
    const Vec3 right = r.verts[nearest], left = r.verts[nearest + 1];
    const Vec3 across = glm::normalize(right - left);
    const float offset = std::fabs(glm::dot(at - (right + left) * 0.5f, across));
    ++judged;
    off += offset > 0.5f * engine::Distance(right, left) ? 1 : 0;
  };
  auto walk = [&](auto& self, const GameObject& o) -> void {
    if (!o.activeSelf()) return;
    if (const auto* type = o.GetComponent<TriggerType>()) {
      switch (type->triggerType) {
        case ETriggerType::Fuel: case ETriggerType::Service: case ETriggerType::Coin:
        case ETriggerType::SuperCoin: case ETriggerType::Junkyard: case ETriggerType::Doughnut:
          judge(o);
          break;
        default:
          break;
      }
    }
    for (const engine::Transform* child : o.transform().children()) self(self, *child->gameObject());
  };
  for (const auto* side : {&r.gasStationL, &r.gasStationR})
    for (const auto& station : *side)
      if (const GameObject* o = station.Get()) walk(walk, *o);
  for (const RoadManager::ObjectRef* stop : {&r.garageL, &r.garageR, &r.doughnutL, &r.doughnutR, &r.motelL, &r.motelR,
                                             &r.junkyardL, &r.junkyardR})
    if (const GameObject* o = stop->Get()) walk(walk, *o);
  return {judged, off};
}

template <class Generator>
Drive DriveRoad(const char* location, int planes) {
  const std::string logPath = ::testing::TempDir() + "town_roads_" + location + "_" + std::to_string(::getpid()) + ".log";
  std::remove(logPath.c_str());
  engine::Log::SetFile(logPath);
  Drive d;
  {
    TownRoad<Generator> t(location);
    Generator& r = t.road();
    t.Start();
    std::vector<Watch> stations(6), boards(r.capBillboard.size());
    Watch gas, gasRoad, exitSign, entrySign;
    int lastSection = -1;
    float lastTurn = r.turnLastY;
    int pickupsPlane = -1;
    for (int guard = 0; r.planeNumber < planes && guard < 60 * 60 * 60; ++guard) {
      const int sectionBefore = r.roadVisType;
      t.headless.Step();
      if (r.roadVisType != lastSection) {
        d.sections.emplace_back(r.roadVisType, r.planeNumber);
        lastSection = r.roadVisType;
      }
      for (size_t i = 0; i < 6; ++i) {
        const auto& side = i < 3 ? r.gasStationL : r.gasStationR;
        if (stations[i].Shown(side[i % 3].Get())) d.fuelPlanes.push_back(r.planeNumber);
      }
      for (size_t i = 0; i < boards.size(); ++i) d.billboardsShown += boards[i].Shown(r.capBillboard[i].Get()) ? 1 : 0;
      d.gasSignShown += gas.Shown(r.gasSign.Get()) ? 1 : 0;
      d.roadGasSignShown += gasRoad.Shown(r.gasSignRoad.Get()) ? 1 : 0;
      d.exitSignsShown += exitSign.Shown(r.townSignEnd.Get()) ? 1 : 0;
      d.entrySignsShown += entrySign.Shown(r.townSign ? r.townSign->gameObject() : nullptr) ? 1 : 0;
      if (r.turnLastY != lastTurn) {
        // A turn planned on the step its section changed is of either section: not judged.
        const int section = sectionBefore == r.roadVisType ? r.roadVisType : -1;
        d.turns.push_back({section, r.turnLastY, r.backToCenter});
        lastTurn = r.turnLastY;
      }
      if (r.planeNumber != pickupsPlane) {
        pickupsPlane = r.planeNumber;
        const auto [judged, off] = PickupsOffTheRoad(r);
        d.pickupsJudged += judged;
        d.pickupsOff += off;
      }
      const Vec3 p = r.addHelper->transform().position();
      d.farthest = std::max({d.farthest, std::fabs(p.x), std::fabs(p.z)});
    }
    EXPECT_GE(r.planeNumber, planes) << location << ": the drive stalled";
    // Every section but the one the car is still in has been left through its marker.
    EXPECT_GE(t.taker->markers + 2, static_cast<int>(d.sections.size())) << location << ": markers the car took";
    EXPECT_GT(t.taker->firstTowns, 5) << location << ": every town sign carries the first-town trigger";
    EXPECT_EQ(t.scene->car.diff, t.taker->markers) << location << ": the first town's sign starts the count at 0";
    EXPECT_GT(t.taker->narrows, 5) << location << ": each town's end lets oncoming cars back";
    EXPECT_EQ(t.traffic.leftOn, t.taker->narrows);
    EXPECT_GT(t.traffic.leftOff, 5) << location << ": town signs keep oncoming cars out";
    // Every fuel station stops the traffic hold its big sign began, and is announced at its side.
    EXPECT_EQ(t.traffic.carsOn, static_cast<int>(d.fuelPlanes.size()));
    int fuelAlerts = 0;
    for (const std::string& a : t.alerts.shown) fuelAlerts += a.rfind("fuel", 0) == 0 ? 1 : 0;
    EXPECT_EQ(fuelAlerts, static_cast<int>(d.fuelPlanes.size()));
    // Every pickup of every stop lies within the road's half-width, where the car drives through it.
    EXPECT_GT(d.pickupsJudged, 1000) << location;
    EXPECT_EQ(d.pickupsOff, 0) << location << ": pickups off the road";
  }
  engine::Log::SetFile({});
  std::ifstream in(logPath);
  std::stringstream text;
  text << in.rdbuf();
  d.log = text.str();
  std::remove(logPath.c_str());
  return d;
}

// The section types in the order they began, each run of one type once.
std::vector<int> Order(const Drive& d) {
  std::vector<int> order;
  for (auto [type, plane] : d.sections)
    if (order.empty() || order.back() != type) order.push_back(type);
  return order;
}

void ExpectSectionsCycle(const Drive& d, const char* location) {
  const std::vector<int> order = Order(d);
  ASSERT_GE(order.size(), 10u) << location << ": three town-country-dirt cycles and more in 3,000 planes";
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(order[i], static_cast<int>(i % 3)) << location << ": section " << i << " out of order";
  // Each section is announced once in the log, with the plane it began on.
  for (auto [type, plane] : d.sections) {
    static const char* kNames[] = {"town", "country", "dirt"};
    const std::string line = std::string("road: ") + kNames[type] + " begins at plane ";
    EXPECT_NE(d.log.find(line), std::string::npos) << location << ": no line '" << line << "'";
  }
}

void ExpectFuelSpacing(const Drive& d, const char* location) {
  ASSERT_GE(d.fuelPlanes.size(), 13u) << location;
  EXPECT_LE(d.fuelPlanes.front(), 150) << location << ": the first station comes within 140 planes of the start";
  for (size_t i = 1; i < d.fuelPlanes.size(); ++i) {
    const int gap = d.fuelPlanes[i] - d.fuelPlanes[i - 1];
    // Queued every 201 planes; a station waits for its side to be free, so the one before may
    // have stood a few planes late.
    EXPECT_GE(gap, 185) << location << ": stations " << i - 1 << " and " << i;
    EXPECT_LE(gap, 230) << location << ": stations " << i - 1 << " and " << i << " too far apart";
  }
  // A station whose countdown reads 10 on a plane without an edge on its side (a town sign, a set
  // piece) goes unannounced; most are announced.
  EXPECT_GE(4 * d.gasSignShown, 3 * static_cast<int>(d.fuelPlanes.size())) << location << ": big signs before stations";
  EXPECT_GT(d.roadGasSignShown, 0) << location;
  EXPECT_NE(d.log.find("road: fuel station at plane "), std::string::npos) << location;
}

// Normal (not back-to-centre) turns by section; the zig-zag of dirt checked pair by pair.
void ExpectTurns(const Drive& d, const char* location, float countryMin, float sharpMin) {
  int town = 0, country = 0, dirt = 0;
  for (size_t i = 0; i < d.turns.size(); ++i) {
    const Turn& t = d.turns[i];
    if (t.toCentre) continue;
    const float a = std::fabs(t.yaw);
    if (t.section == 0) {
      ++town;
      EXPECT_GE(a, 20 - 1e-3f) << location << " town turn " << i;
      EXPECT_LE(a, 65 + 1e-3f) << location << " town turn " << i;
    } else if (t.section == 1) {
      ++country;
      EXPECT_GE(a, countryMin - 1e-3f) << location << " country turn " << i;
      EXPECT_LE(a, 65 + 1e-3f) << location << " country turn " << i;
    } else if (t.section == 2 && i > 0 && d.turns[i - 1].section == 2 && !d.turns[i - 1].toCentre) {
      ++dirt;
      const float last = std::fabs(d.turns[i - 1].yaw);
      if (last > 10) EXPECT_LE(a, 8 + 1e-3f) << location << " dirt nudge " << i;
      else EXPECT_GE(a, sharpMin - 1e-3f) << location << " dirt bend " << i;
    }
  }
  // Straight lots, signs and set pieces hold the road straight for a while; every kind still turns.
  EXPECT_GT(town, 5) << location;
  EXPECT_GT(country, 5) << location;
  EXPECT_GT(dirt, 5) << location;
  // Beyond 1,000 units the road steers back towards the centre.
  EXPECT_LT(d.farthest, town_road_test::kRoadStaysWithin) << location;
}

TEST(TownRoadsDrive, PolandRunsThreeThousandPlanes) {
  const Drive d = DriveRoad<PolandRoad>("poland", 3000);
  ExpectSectionsCycle(d, "poland");
  ExpectFuelSpacing(d, "poland");
  ExpectTurns(d, "poland", 15, 80);
  EXPECT_GT(d.exitSignsShown, 5);
  EXPECT_GT(d.billboardsShown, 3) << "cap billboards out of town";
}

TEST(TownRoadsDrive, UkraineRunsThreeThousandPlanes) {
  const Drive d = DriveRoad<UkraineRoad>("ukraine", 3000);
  ExpectSectionsCycle(d, "ukraine");
  ExpectFuelSpacing(d, "ukraine");
  ExpectTurns(d, "ukraine", 15, 40);
  EXPECT_GT(d.exitSignsShown, 5);
  EXPECT_EQ(d.billboardsShown, 0) << "no cap billboards in Ukraine";
}

TEST(TownRoadsDrive, MexicoRunsThreeThousandPlanes) {
  const Drive d = DriveRoad<MexicoRoad>("mexico", 3000);
  ExpectSectionsCycle(d, "mexico");
  ExpectFuelSpacing(d, "mexico");
  ExpectTurns(d, "mexico", 15, 40);
  EXPECT_GT(d.exitSignsShown, 5);
}

}  // namespace
