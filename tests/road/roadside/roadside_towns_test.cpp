// Town signs: the town level, the towns-visited count and its achievement steps, the sign's pose,
// names made up beyond the named towns, the cycling label, and the border-gap fillers.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "road/roadside/BreakFillers.h"
#include "road/roadside/TownWelcome.h"
#include "road/roadside/WelcomeSign.h"
#include "road/road_fixture.h"
#include "road/roadside/roadside_fixture.h"

using namespace road_test;
using engine::Random;
using engine::ui::WorldText;

namespace {

// The tests set the scene and the recorded towns in `links` before the road acts, then read back
// the unlocks, increments and welcomes it collected. A test that reuses `links` for several cases
// has to clear those lists itself, as the case loop below does.
class RoadTownsTest : public testing_support::HeadlessTest {
 protected:
  roadside_test::RecordingLinks links;
};

// The sign is built switched off, so its text object, names and word lists are in place before the
// road turns it on. The text object has to stay the first child, because the pose test reads it
// through GetChild(0). The default names include a <br>, and the first one is what a level 0 sign
// shows.
GameObject* MakeSign(RoadManager& r, std::vector<std::string> names = {"Dry Gulch", "Old<br>Mesa"}) {
  GameObject* o = GameObject::Create("TownSign");
  o->SetActive(false);
  auto* sign = o->AddComponent<WelcomeSign>();
  GameObject* text = GameObject::Create("Text", &o->transform());
  text->AddComponent<WorldText>();
  sign->townText = text;
  sign->townNames = std::move(names);
  sign->townFirstWord = {"Red ", "Far "};
  sign->townSecondWord = {"Rock", "Well", "Pass"};
  r.townSign = sign;
  return o;
}

// One row holds the state before AddTownSign and what must be seen after it. In the counted rows
// recordedAfter is the larger of recorded and expectedLevel + 1.
struct TownCase {
  const char* scene;
  // Copied into the car's diff. The rows fit (roadDiff + 1) / 3 rounded down as the level: -1
  // gives 0, 4 gives 1, 8 gives 3 and 26 gives 9.
  int roadDiff;
  int recorded;       // towns visited before
  int expectedLevel;  // as the sign shows it
  int recordedAfter;
  // The rise in the record, at most 5: from 0 to 4 gives 4 steps, from 0 to 10 gives 5. When the
  // record does not rise no increment may be sent at all, not even one of 0 steps.
  int steps;  // towns-visited achievement steps, 0: none
  // Compared as a whole list, so an extra unlock fails too. These do not depend on the count: the
  // desert row with 4 towns recorded at roadDiff -1 unlocks although its record stays at 4.
  std::vector<std::string> unlocks;
};

const TownCase kTownCases[] = {
    {"scene_snow_day", -1, 0, 0, 1, 1, {"achievement_visit_snowplough"}},
    {"scene_snow_day", 2, 1, 1, 2, 1, {}},
    {"scene_snow_day", 5, 2, 2, 3, 1, {}},
    {"scene_snow_day", 4, 2, 1, 2, 0, {}},  // below the record: nothing
    {"scene_snow_day", 7, 3, 2, 3, 0, {}},
    {"scene_forest_day", 8, 0, 3, 4, 4, {}},  // a count lowered from outside
    {"scene_mars_day", 26, 0, 9, 10, 5, {}},  // clamped to 5
    {"scene_desert_day", 14, 5, 5, 6, 1, {"achievement_road_to_nowhere"}},
    {"scene_ukraine_day", 14, 5, 5, 6, 1, {}},
    {"scene_desert_day", -1, 4, 0, 4, 0, {"achievement_visit_dry_crumbs"}},
    {"main_menu", -1, 0, 0, 0, 0, {}},  // not a location: nothing counted
};

TEST_F(RoadTownsTest, TheTownLevelFollowsTheSectionsAndCountsTheTownOnceForItsLocation) {
  for (const TownCase& c : kTownCases) {
    SCOPED_TRACE(std::string(c.scene) + " roadDiff " + std::to_string(c.roadDiff));
    RoadScene<> s;
    RoadManager& r = *s.road;
    // One-letter names turn the level into a letter that is easy to check. Ten of them reach level
    // 9, the Mars row, so no row falls through to a made-up name and its random draws.
    MakeSign(r, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    links.scene = c.scene;
    links.towns.fill(0);
    // The position in this list is the index into links.towns, so the order matters. The menu has
    // no town count of its own and borrows slot 0, which must then still hold 0. A new row needs a
    // scene from this list.
    const int location = std::string(c.scene) == "main_menu" ? 0 : [&] {
      const char* scenes[] = {"scene_desert_day", "scene_snow_day",   "scene_forest_day", "scene_japan_day",
                              "scene_vietnam_day", "scene_france_day", "scene_mars_day",   "scene_poland_day",
                              "scene_mexico_day",  "scene_ukraine_day"};
      for (int i = 0; i < 10; ++i)
        if (std::string(scenes[i]) == c.scene) return i;
      return -1;
    }();
    links.towns[static_cast<size_t>(location)] = c.recorded;
    // `links` outlives the loop's road scene, so what the previous row recorded is dropped before
    // the road acts again.
    links.unlocked.clear();
    links.increments.clear();
    r.ResetRoad();
    s.car.diff = c.roadDiff;
    r.AddTownSign();
    EXPECT_EQ(r.townSign->shownName(), std::string(1, static_cast<char>('A' + c.expectedLevel)));
    EXPECT_EQ(links.towns[static_cast<size_t>(location)], c.recordedAfter);
    if (c.steps == 0) {
      EXPECT_TRUE(links.increments.empty());
    } else {
      // Several steps arrive as one call that carries the number, not as one call per step.
      ASSERT_EQ(links.increments.size(), 1u);
      EXPECT_EQ(links.increments[0].second, c.steps);
      // rfind with position 0 is a starts-with test. The rest of the id is left open and printed
      // on failure.
      EXPECT_EQ(links.increments[0].first.rfind("achievement_the_further_the_better__", 0), 0u) << links.increments[0].first;
    }
    EXPECT_EQ(links.unlocked, c.unlocks);
  }
}

TEST_F(RoadTownsTest, TheSignStandsAtTheAddPointOnTheFrontPlaneAndTheTownStartsThere) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  GameObject* sign = MakeSign(r);
  links.scene = "scene_france_day";
  r.ResetRoad();
  // A pitch of 8 on top of a yaw of 40: the sign must keep the yaw and drop the pitch, so that it
  // stands upright on a sloping road.
  s.add->transform().SetRotation(engine::Euler(8, 40, 0));
  // Everything the town has to change starts at the opposite value: a road type other than 0, with
  // borders and fences running on both sides. Otherwise the checks below would pass without
  // AddTownSign doing anything.
  r.roadVisType = 2;
  r.borderLSet = r.borderRSet = r.fenceLSet = r.fenceRSet = true;
  r.placingTownSign = true;
  s.car.diff = -1;
  r.AddTownSign();
  EXPECT_TRUE(sign->activeSelf());
  EXPECT_NEAR(engine::Distance(sign->transform().position(), s.add->transform().position() + Vec3(0, 0.05f, 0)), 0,
              1e-4);
  EXPECT_NEAR(engine::Angle(sign->transform().rotation(), engine::Euler(0, 40, 0)), 0, 1e-2);
  // The sign goes to the end of the front plane's obstacle list, so back() finds it.
  EXPECT_EQ(r.ObstaclesOf(r.planeNumber)->back().Get(), sign);
  EXPECT_TRUE(r.borderStraightLeft && r.borderStraightRight);
  EXPECT_TRUE(r.noEdgeLeft && r.noEdgeRight);
  EXPECT_FALSE(r.fenceLSet || r.fenceRSet);
  EXPECT_FALSE(r.borderLSet || r.borderRSet);
  EXPECT_FLOAT_EQ(r.borderLeftOccupied, 2);
  EXPECT_FLOAT_EQ(r.borderRightOccupied, 2);
  EXPECT_EQ(r.roadVisType, 0);
  EXPECT_FALSE(r.placingTownSign);
  EXPECT_TRUE(r.firstTownPlaced);
  EXPECT_EQ(sign->transform().GetChild(0)->gameObject()->GetComponent<WorldText>()->text(), "Dry Gulch");
  // Placing a sign announces the town once, with the same name that the sign shows.
  ASSERT_EQ(links.welcomes.size(), 1u);
  EXPECT_EQ(links.welcomes[0], "Dry Gulch");
}

TEST_F(RoadTownsTest, VietnamsFirstSignStandsSeventeenBackAndItsBorderRowsRunThroughTowns) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  GameObject* sign = MakeSign(r);
  links.scene = "scene_vietnam_day";
  r.ResetRoad();
  // With a yaw of 90 the road runs along +x, so 17 back is an offset of -17 in x. A shift made
  // along the world's z axis would miss the expected point.
  s.add->transform().SetRotation(engine::Euler(0, 90, 0));
  r.borderLSet = r.borderRSet = true;
  s.car.diff = -1;
  r.AddTownSign();
  EXPECT_NEAR(engine::Distance(sign->transform().position(),
                               s.add->transform().position() + Vec3(0, 0.05f, 0) - Vec3(17, 0, 0)),
              0, 1e-3);
  // In the France case the same call stops both rows; here they must go on running.
  EXPECT_TRUE(r.borderLSet && r.borderRSet);
  // A later town stands at the add point.
  s.car.diff = 2;
  r.AddTownSign();
  EXPECT_NEAR(engine::Distance(sign->transform().position(), s.add->transform().position() + Vec3(0, 0.05f, 0)), 0,
              1e-4);
}

TEST_F(RoadTownsTest, BeyondTheNamedTownsANameIsMadeFromTheTwoWordListsWithBreaksAsLineBreaks) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  // Five names cover levels 0 to 4, so 7 and 9 below lie beyond the list.
  MakeSign(r, {"One", "Two<br>Hills", "Three", "Four", "Five"});
  WelcomeSign& sign = *r.townSign;
  GameObject* exitText = GameObject::Create("ExitText");
  // This object carries only a plain Text and no WorldText, which makes the sign use its second
  // way of writing the name.
  auto* plain = exitText->AddComponent<engine::ui::Text>();
  sign.townTextExit = exitText;
  sign.ShowTownSign(1);
  EXPECT_EQ(sign.shownName(), "Two\nHills");
  EXPECT_EQ(plain->text(), "Two\nHills") << "a plain label serves where there is no text mesh";
  // The first draw picks from two words, 0.6 * 2 = 1.2, index 1, "Far "; the second from three,
  // 0.99 * 3 = 2.97, index 2, "Pass". Drawn in the other order the result would be "Far Well", so
  // the order is checked as well. The space between the words comes from the first list.
  Random::Script({0.6, 0.99});
  sign.ShowTownSign(7);
  EXPECT_EQ(sign.shownName(), "Far Pass");
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
  EXPECT_EQ(links.welcomes.back(), "Far Pass");
  // No words: the last name stands in, with a line.
  sign.townFirstWord.clear();
  // The log may already hold warnings, so the test compares the count before and after.
  const int warnings = engine::Log::WarningCount();
  sign.ShowTownSign(9);
  EXPECT_EQ(sign.shownName(), "Five");
  EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
}

TEST_F(RoadTownsTest, ATownLabelCyclesThroughItsNamesEachTimeItIsShown) {
  GameObject* o = GameObject::Create("Welcome");
  // Switched off before the component is added, so that the first SetActive(true) in the loop is
  // also the first showing and takes the first name.
  o->SetActive(false);
  auto* text = o->AddComponent<WorldText>();
  auto* welcome = o->AddComponent<TownWelcome>();
  welcome->townNames = {"North<br>Gate", "Mill"};
  const char* expected[] = {"North\nGate", "Mill", "North\nGate"};
  for (const char* e : expected) {
    o->SetActive(true);
    EXPECT_EQ(text->text(), e);
    o->SetActive(false);
  }
  // The index already points at the next name: three showings take it from 0 to 1, back to 0 and
  // to 1 again.
  EXPECT_EQ(welcome->levelIndex, 1);
}

// ---- border-gap fillers ------------------------------------------------------------------------

TEST(BreakFillerSizes, GapsShorterThanTwoGetNothingAndEachSizeStartsAboveTheLastLimit) {
  const std::pair<float, int> cases[] = {{-1, -1}, {0, -1}, {1.99f, -1}, {2, 0},    {5, 0},   {5.01f, 1},
                                         {8, 1},   {8.5f, 2}, {11, 2},     {11.5f, 3}, {40, 3}};
  for (auto [length, type] : cases) EXPECT_EQ(BreakFillers::TypeForLength(length), type) << length;
}

// A road scene with a filler pool on either side, handed to the road while the scene is being
// constructed.
struct FillerScene {
  BreakFillers* left = nullptr;  // before the scene, which sets them
  BreakFillers* right = nullptr;
  // Members are initialised in the order they are declared. Moved above the two pointers, the
  // scene's callback would set them first and their nullptr initialisers would then wipe them out.
  RoadScene<> scene;
  static BreakFillers* Pool(const char* name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    auto* pool = o->AddComponent<BreakFillers>();
    // The order of names and slots gives the type numbers used in the tests: 0 is the 3 piece, 3
    // is the 12 piece.
    const char* sizes[] = {"Fill3", "Fill6", "Fill9", "Fill12"};
    engine::Ref<GameObject>* slots[] = {&pool->objs3, &pool->objs6, &pool->objs9, &pool->objs12};
    for (int i = 0; i < 4; ++i) {
      GameObject* t = GameObject::Create(sizes[i]);
      t->SetActive(false);
      *slots[i] = t;
    }
    // Switched on only when the four templates are in their slots, since the pool makes its first
    // copies from them.
    o->SetActive(true);
    return pool;
  }
  FillerScene()
      : scene([this](RoadManager& r) {
          left = Pool("FillersL");
          right = Pool("FillersR");
          r.breakfillersL = left;
          r.breakfillersR = right;
        }) {}
};

TEST_F(RoadTownsTest, AFillerPoolStartsWithTwoOfEachSizeAndGrowsWhenAllOfASizeAreInUse) {
  FillerScene f;
  BreakFillers& pool = *f.left;
  for (int type = 0; type < 4; ++type) {
    // Index 1 is there and index 2 is not: exactly two pieces. An index past the end gives null.
    ASSERT_NE(pool.GetObjectOfType(type, 1), nullptr);
    EXPECT_EQ(pool.GetObjectOfType(type, 2), nullptr);
    EXPECT_FALSE(pool.GetObjectOfType(type, 0)->activeSelf());
    EXPECT_EQ(pool.GetObjectOfType(type, 0)->transform().parent(), &pool.transform());
  }
  EXPECT_EQ(pool.GetObj(1.5f), nullptr);
  GameObject* a = pool.GetObj(11.5f);
  EXPECT_EQ(a, pool.GetObjectOfType(3, 0));
  EXPECT_EQ(a->name(), "Fill12(Clone)");
  EXPECT_EQ(pool.GetObj(12), a) << "not taken until it is on";
  a->SetActive(true);
  // The active flag is what marks a piece as taken, so asking twice without switching on gives the
  // same piece. With both starting pieces on, the next request adds a third at index 2, still off.
  pool.GetObj(12)->SetActive(true);
  GameObject* grown = pool.GetObj(12);
  EXPECT_EQ(grown, pool.GetObjectOfType(3, 2));
  EXPECT_FALSE(grown->activeSelf());
  EXPECT_EQ(pool.GetObj(11), pool.GetObjectOfType(2, 0)) << "11 is the 9 piece";
  // The road's reset switches every piece off.
  f.scene.road->ResetRoad();
  EXPECT_FALSE(a->activeSelf());
}

TEST_F(RoadTownsTest, AddBreakFillBeforeClosesEachRunningRowsGapFacingTheRoadEdge) {
  FillerScene f;
  RoadManager& r = *f.scene.road;
  r.ResetRoad();
  const Vec3 add = f.scene.add->transform().position();  // the road runs along +z, width 4
  // Left row ends 7 units behind the left edge point and 3 out: a gap of about 7.6 (the 6 piece).
  r.borderLSet = true;
  // Measured from the left edge point at x -4, the row's end is 3 out and 7 back: sqrt(9 + 49) is
  // about 7.6, between 5 and 8, so type 1.
  r.borderLLast = add + Vec3(-7, 0, -7);
  // Right row ends ahead of the edge: the piece would point back against the road.
  r.borderRSet = true;
  // From here to the right edge point is about 10.8, long enough for a piece, so only the backward
  // direction can be the reason that none appears.
  r.borderRLast = add + Vec3(8, 0, 10);
  r.AddBreakFillBefore();
  GameObject* leftPiece = f.left->GetObjectOfType(1, 0);
  ASSERT_TRUE(leftPiece->activeSelf());
  EXPECT_EQ(leftPiece->transform().position(), r.borderLLast);
  const Vec3 target = add - Vec3(4, 0, 0) + Vec3(0, 0.1f, 0);
  EXPECT_NEAR(engine::Angle(leftPiece->transform().forward(), engine::Normalized(target - r.borderLLast)), 0, 1e-2);
  EXPECT_EQ(r.ObstaclesOf(r.planeNumber)->back().Get(), leftPiece);
  // Looks at both starting pieces of each size, so a right-hand piece of the wrong size would be
  // noticed too.
  for (int type = 0; type < 4; ++type)
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(f.right->GetObjectOfType(type, i)->activeSelf()) << type;
  // A side whose row does not run, or a gap under 2, gets nothing.
  r.borderLSet = false;
  // One out and one back from the right edge point: about 1.4, below the minimum of 2.
  r.borderRLast = add + Vec3(5, 0, -1);
  // The left piece from the first call is still on and listed, so the list's length shows whether
  // the second call added anything.
  const size_t listed = r.ObstaclesOf(r.planeNumber)->size();
  r.AddBreakFillBefore();
  EXPECT_EQ(r.ObstaclesOf(r.planeNumber)->size(), listed);
}

TEST_F(RoadTownsTest, ATownSignClosesTheGapsBeforeItsRowsStop) {
  FillerScene f;
  RoadManager& r = *f.scene.road;
  MakeSign(r);
  r.ResetRoad();
  const Vec3 add = f.scene.add->transform().position();
  // The gap is closed only for a row that still runs. AddTownSign therefore has to place the
  // filler before it clears borderRSet; the other way round this piece would stay off.
  r.borderRSet = true;
  r.borderRLast = add + Vec3(6, 0, -12);
  r.AddTownSign();
  EXPECT_FALSE(r.borderRSet);
  GameObject* piece = f.right->GetObjectOfType(3, 0);  // about 12.2: the 12 piece
  EXPECT_TRUE(piece->activeSelf());
}

}  // namespace
