// The road-following anchor: on the centre line abreast of the car, looking down the road, with its
// helper set towards the car's side.
#include <gtest/gtest.h>

#include "road/road_fixture.h"

using namespace road_test;

namespace {
class RoadAnchorTest : public testing_support::HeadlessTest {};

// A scene whose markers reach 12 planes beyond the car's, as the anchor needs.
RoadScene<> LongScene() {
  return RoadScene<>([](RoadManager& r) {
    r.planeCount = 20;
    r.roadLength = 200;
  });
}

// Lays the window's markers along `dir` from `origin`, one plane length apart.
void LayMarkers(RoadManager& r, Vec3 origin, Vec3 dir) {
  dir = engine::Normalized(dir);
  engine::Quat q = engine::LookRotation(dir);
  for (auto& [plane, marker] : r.planeIDs)
    marker->SetPositionAndRotation(origin + dir * (r.planeLength * static_cast<float>(plane - r.closestPlane)), q);
}
}  // namespace

TEST_F(RoadAnchorTest, OnAStraightRoadTheAnchorIsAbreastOfTheCarOnTheCentreLine) {
  struct Case {
    Vec3 car;
    Vec3 follower;
    float helperX;
  };
  const Case cases[] = {
      {{2, 0.7f, 13}, {0, 0, 13}, 3},      // two to the right: one and a half times further out
      {{-3, 0, 4}, {0, 0, 4}, -4.5f},      // left of the line
      {{0, 0, 27}, {0, 0, 27}, 0},         // on the line
  };
  auto s = LongScene();
  s.road->ResetRoad();
  for (const Case& c : cases) {
    s.PutCar(c.car);
    Step();
    Transform& f = s.follower->transform();
    EXPECT_NEAR(f.position().x, c.follower.x, 1e-3) << c.car.z;
    EXPECT_EQ(f.position().y, 0);
    EXPECT_NEAR(f.position().z, c.follower.z, 1e-3);
    EXPECT_NEAR(engine::Distance(f.forward(), engine::kForward), 0, 1e-4);
    EXPECT_NEAR(s.followerHelper->transform().localPosition().x, c.helperX, 1e-3) << c.car.z;
    EXPECT_EQ(s.followerHelper->transform().localPosition().y, 0);
    EXPECT_EQ(s.followerHelper->transform().localPosition().z, 0);
  }
}

TEST_F(RoadAnchorTest, RoadsAlongEitherAxisOrDiagonalGiveFiniteFeet) {
  struct Case {
    const char* name;
    Vec3 dir;
    Vec3 car;         // relative to the marker the car is at: along, up, right
  };
  const Case cases[] = {
      {"along +x", {1, 0, 0}, {25, 0, 2}},
      {"along -x", {-1, 0, 0}, {12, 0, -1.5f}},
      {"along +z", {0, 0, 1}, {7, 0, 2}},
      {"along -z", {0, 0, -1}, {7, 0, 0.5f}},
      {"diagonal", {1, 0, 1}, {6, 0, -3}},
      {"shallow", {1, 0, 0.05f}, {9, 0, 1}},
  };
  for (const Case& c : cases) {
    auto s = LongScene();
    s.road->ResetRoad();
    const Vec3 origin(40, 0, -15);
    LayMarkers(*s.road, origin, c.dir);
    Transform* m = s.road->PlaneMarker(s.road->closestPlane);
    const Vec3 along = m->forward(), right = m->right();
    s.PutCar(origin + along * c.car.x + right * c.car.z);
    Step();
    const Vec3 f = s.follower->transform().position();
    ASSERT_TRUE(std::isfinite(f.x) && std::isfinite(f.z)) << c.name;
    const Vec3 foot = origin + along * c.car.x;
    // The replacement denominators leave a small error on the axis-aligned roads.
    EXPECT_NEAR(f.x, foot.x, 0.05) << c.name;
    EXPECT_NEAR(f.z, foot.z, 0.05) << c.name;
    EXPECT_NEAR(engine::Distance(s.follower->transform().forward(), engine::Normalized(c.dir)), 0, 1e-3) << c.name;
    EXPECT_NEAR(s.followerHelper->transform().localPosition().x, 1.5f * c.car.z, 0.05) << c.name;
  }
}

TEST_F(RoadAnchorTest, TheAnchorLooksTwelvePlanesAheadAndWaitsForAWholeWindow) {
  auto s = LongScene();
  s.road->ResetRoad();
  // Bend the road twelve planes ahead: the anchor looks from the car's marker to that one.
  Transform* far = s.road->PlaneMarker(s.road->closestPlane + 12);
  far->SetPosition(far->position() + Vec3(120, 0, 0));
  s.PutCar({0, 0, 1});
  Step();
  Vec3 look = engine::Normalized(far->position() - s.road->PlaneMarker(s.road->closestPlane)->position());
  EXPECT_NEAR(engine::Distance(s.follower->transform().forward(), look), 0, 1e-4);

  // With fewer planes than the car's marker + 12, or no car controller, the anchor stays put.
  RoadScene<> shortRoad;
  shortRoad.road->ResetRoad();
  shortRoad.follower->transform().SetPosition({9, 9, 9});
  shortRoad.PutCar({1, 0, 1});
  Step();
  EXPECT_EQ(shortRoad.follower->transform().position(), Vec3(9, 9, 9));
  s.road->carController = nullptr;
  s.PutCar({0, 0, 5});
  Step();
  EXPECT_NEAR(s.follower->transform().position().z, 1, 1e-3);
}

TEST_F(RoadAnchorTest, TwoMarkersOnOneSpotLeaveTheAnchorWhereItWas) {
  auto s = LongScene();
  s.road->ResetRoad();
  s.PutCar({1, 0, 2});
  Step();
  const Vec3 before = s.follower->transform().position();
  s.car.loaded = false;  // hold the strip still: equal distances would advance it
  Transform* here = s.road->PlaneMarker(s.road->closestPlane);
  s.road->PlaneMarker(s.road->closestPlane + 1)->SetPosition(here->position());
  s.PutCar({1, 0, 3});
  Step();
  EXPECT_EQ(s.follower->transform().position(), before);
}
