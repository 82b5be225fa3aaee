/*
 * Drives the announcement component on a headless road scene. Its Start copies the template
 * objects into ten slots, and each later turn looks at the slot named by soundID, switches it on
 * if the road allows it, and moves on. Turns are gated by the distance between planeNumber and
 * lastPlaneID, so the tests steer the component by setting the road's plane number and then either
 * call PlaceNext directly or let time run.
 */
#include <gtest/gtest.h>

#include "catalogue/MarsAnnouncements.h"
#include "content/audio/mars_announcements.h"
#include "content/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "road/road_fixture.h"

using namespace engine;

namespace {
class MarsAnnouncementsTest : public testing_support::HeadlessTest {
 protected:
  road_test::RoadScene<> scene;
  MarsAnnouncements* mars = nullptr;

  // The templates go in before the first step, since Start makes its copies from whatever
  // marsSounds holds at that moment.
  void SetUp() override {
    mars = scene.roadObject->AddComponent<MarsAnnouncements>();
    for (int i = 0; i < 5; ++i) {
      GameObject* t = GameObject::Create("VO" + std::to_string(i));
      t->SetActive(false);  // templates are inactive; copies start in their state
      mars->marsSounds.push_back(t);
    }
    Step();  // Start: the copies are made
    road().roadVisType = 0;
    road().roadLevel = 0;
  }
  RoadManager& road() { return *scene.road; }
  int ActiveCount() const {
    int n = 0;
    // An empty handle counts as not active, so the count also works on a slot whose object is
    // gone.
    for (auto& vo : mars->marsVOs) n += vo && vo->activeSelf() ? 1 : 0;
    return n;
  }
};
}  // namespace

TEST_F(MarsAnnouncementsTest, CopiesFollowTheOrderAndAtMostTwoStandOnTheRoad) {
  ASSERT_EQ(mars->marsVOs.size(), 10u);
  EXPECT_EQ(mars->marsVOs[1]->name(), "VO3(Clone)");
  EXPECT_EQ(ActiveCount(), 0);
  for (int turn = 0; turn < 10; ++turn) {
    // Steps of 31 just clear the gate of more than 30 planes, so no turn is skipped.
    road().planeNumber = 31 * (turn + 1);
    mars->PlaceNext();
    EXPECT_TRUE(mars->marsVOs[static_cast<size_t>(turn)]->activeSelf()) << turn;
    EXPECT_LE(ActiveCount(), 2) << turn;
  }
  // The third and fourth placements switched the first and second off.
  EXPECT_FALSE(mars->marsVOs[0]->activeSelf());
  EXPECT_FALSE(mars->marsVOs[1]->activeSelf());
  EXPECT_EQ(mars->soundID, 0) << "the order wraps";
}

TEST_F(MarsAnnouncementsTest, ATurnPassesWithoutPlacingOutsideTownOrOnAPattern) {
  struct Case {
    int visType, level;
    bool placed;
  };
  // A copy is placed with both values at 0; any other pair listed here uses up the turn without
  // switching its copy on.
  const Case cases[] = {{0, 0, true}, {1, 0, false}, {2, 0, false}, {0, 3, false}};
  int plane = 0;
  for (const Case& c : cases) {
    road().roadVisType = c.visType;
    road().roadLevel = c.level;
    // Read before the call, because PlaceNext moves soundID on to the next slot.
    int before = mars->soundID;
    plane += 31;
    road().planeNumber = plane;
    mars->PlaceNext();
    EXPECT_EQ(mars->marsVOs[static_cast<size_t>(before)]->activeSelf(), c.placed) << c.visType << "/" << c.level;
    EXPECT_EQ(mars->soundID, before + 1) << "the order advances either way";
    EXPECT_EQ(mars->lastPlaneID, plane);
  }
  // Not more than 30 planes since the last turn: nothing happens.
  road().planeNumber = plane + 30;
  // The four cases end at plane 124, so this call sees 154: a distance of exactly 30, which is not
  // enough.
  mars->PlaceNext();
  EXPECT_EQ(mars->lastPlaneID, plane);
}

TEST_F(MarsAnnouncementsTest, ARestartSwitchesEveryCopyOffWithinThreeSeconds) {
  road().planeNumber = 100;
  StepSeconds(3.1);  // the first turn, 3 s after the start
  ASSERT_EQ(ActiveCount(), 1);
  EXPECT_EQ(mars->lastPlaneID, 100);
  road().planeNumber = 20;  // a new run
  // Plane 20 lies behind the remembered 100, which is how a new run shows. The copies go off and
  // lastPlaneID returns to 0, so the next placement needs plane 31.
  StepSeconds(3.1);
  EXPECT_EQ(ActiveCount(), 0);
  EXPECT_EQ(mars->lastPlaneID, 0);
  road().planeNumber = 30;
  StepSeconds(3.1);
  EXPECT_EQ(ActiveCount(), 0) << "not yet more than 30 planes";
  road().planeNumber = 31;
  StepSeconds(3.1);
  EXPECT_EQ(ActiveCount(), 1);
}

TEST(MarsAnnouncementsAlone, TooFewTemplatesLogAndDoNothing) {
  testing_support::HeadlessWorld h;
  auto* m = GameObject::Create("Road")->AddComponent<MarsAnnouncements>();
  m->marsSounds.push_back(GameObject::Create("only one"));
  h.Step();
  EXPECT_EQ(Log::LastLine(), "Mars VOs count to low.");
  EXPECT_TRUE(m->marsVOs.empty());
  // Several turns' worth of time passes with no copies, which must not index the empty list.
  h.StepSeconds(10);
}

TEST(MarsAnnouncementsContent, FiveSoundingTemplatesOnTheRoadObject) {
  testing_support::HeadlessWorld h;
  // The audio content is registered before the templates are added, and each template is then
  // expected to hold a clip.
  content::RegisterAudioContent();
  road_test::RoadScene<> scene;
  content::AddMarsAnnouncements(*scene.roadObject);
  auto* mars = scene.roadObject->GetComponent<MarsAnnouncements>();
  ASSERT_NE(mars, nullptr);
  ASSERT_EQ(mars->marsSounds.size(), 5u);
  for (auto& t : mars->marsSounds) {
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->activeSelf());
    auto* source = t->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->clip()) << t->name();
    EXPECT_TRUE(source->positional());
  }
  h.Step();
  EXPECT_EQ(mars->marsVOs.size(), 10u);
}
