// The cone lane of a tutorial stage laid from the road's cone row along its waypoints.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "road/roadside/RoadCones.h"
#include "run/tutorial/TutorialCones.h"
#include "support/headless.h"

namespace {
using engine::GameObject;
using engine::Vec3;

class TutorialConesTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    GameObject* cone = GameObject::Create("ConeTemplate");
    cone->SetActive(false);
    GameObject* row = GameObject::Create("RoadCones");
    row->SetActive(false);
    cones = row->AddComponent<RoadCones>();
    cones->coneObj = cone;
    cones->coneCount = 100;
    row->SetActive(true);
  }

  // A lane over the given points, not yet laid.
  TutorialCones* Lane(const std::vector<Vec3>& points) {
    GameObject* o = GameObject::Create("Lane");
    o->SetActive(false);
    auto* lane = o->AddComponent<TutorialCones>();
    for (const Vec3& p : points) {
      GameObject* w = GameObject::Create("Waypoint", &o->transform());
      w->transform().SetPosition(p);
      lane->coneWaypoints.emplace_back(w);
    }
    lane->helper = GameObject::Create("Helper", &o->transform());
    return lane;
  }

  std::vector<Vec3> Shown() const {
    std::vector<Vec3> at;
    for (const auto& c : cones->coneList)
      if (c->activeSelf()) at.push_back(c->transform().position());
    return at;
  }

  RoadCones* cones = nullptr;
};

TEST_F(TutorialConesTest, PairsStandEveryFourMetresAndStartAgainAtEachWaypoint) {
  const struct {
    const char* name;
    std::vector<Vec3> points;
    std::vector<float> pairsAt;  // z of each pair, in order
  } cases[] = {
      {"two waypoints 42 m apart", {{0, 0, 0}, {0, 0, 42}}, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36}},
      {"a waypoint between", {{0, 0, 0}, {0, 0, 10}, {0, 0, 30}}, {0, 4, 10, 14, 18, 22, 26}},
      {"one waypoint", {{0, 0, 0}}, {}},
      {"none", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialCones* lane = Lane(c.points);
    lane->SetCones();
    const std::vector<Vec3> shown = Shown();
    ASSERT_EQ(shown.size(), 2 * c.pairsAt.size());
    for (size_t i = 0; i < c.pairsAt.size(); ++i) {
      EXPECT_NEAR(shown[2 * i].x, TutorialCones::kHalfWidth, 1e-4) << "pair " << i << " right";
      EXPECT_NEAR(shown[2 * i + 1].x, -TutorialCones::kHalfWidth, 1e-4) << "pair " << i << " left";
      EXPECT_NEAR(shown[2 * i].z, c.pairsAt[i], 1e-3);
      EXPECT_NEAR(shown[2 * i + 1].z, c.pairsAt[i], 1e-3);
    }
    GameObject::Destroy(lane->gameObject());
    Step();
  }
}

TEST_F(TutorialConesTest, ALaneTurnsWithItsWaypointsAndIsLaidAfreshEachTime) {
  // Eastwards: the cones stand to the south (right of the way) and north of the line.
  TutorialCones* lane = Lane({{0, 0, 0}, {22, 0, 0}});
  lane->gameObject()->SetActive(true);  // switching the lane on lays it
  std::vector<Vec3> shown = Shown();
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_NEAR(shown[0].z, -TutorialCones::kHalfWidth, 1e-4);
  EXPECT_NEAR(shown[1].z, TutorialCones::kHalfWidth, 1e-4);
  EXPECT_NEAR(shown[8].x, 16, 1e-3);
  // A cone knocked away and the lane laid again: the same ten cones, back in their places.
  cones->coneList[0]->transform().SetPosition({50, 0, 50});
  lane->SetCones();
  EXPECT_EQ(Shown(), shown);
}

TEST_F(TutorialConesTest, ALaneLongerThanTheRowOrThatNeverArrivesStopsWithoutHanging) {
  // Two waypoints in one spot: the walk never reaches the next one and ends past 600 steps,
  // long after the row of 100 cones has run out.
  TutorialCones* lane = Lane({{0, 0, 0}, {0, 0, 0}});
  lane->SetCones();
  EXPECT_EQ(Shown().size(), 100u);
  EXPECT_EQ(cones->GetNewCone(), nullptr) << "every cone handed out";
}

}  // namespace
