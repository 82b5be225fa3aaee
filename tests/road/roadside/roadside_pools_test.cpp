// Every roadside pool through one table of take cases: the cursor is kept, item 0 is the fallback,
// a full class grows by one random template, the cone row hands out a fixed number in order, and a
// reset puts every piece back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "road/roadside/CityDecors.h"
#include "road/life/ConeFlying.h"
#include "road/roadside/ConeReset.h"
#include "road/roadside/ForestCityBuildings.h"
#include "road/roadside/FrontTreeController.h"
#include "road/roadside/FrontTrees.h"
#include "road/roadside/ObstacleManager.h"
#include "road/roadside/RoadCones.h"
#include "road/roadside/SideObjects.h"
#include "support/headless.h"

namespace {
using engine::GameObject;
using engine::Random;
using engine::Vec3;

// Templates T0, T1, T2: plain objects, switched off so they stay out of the scene.
std::vector<engine::Ref<GameObject>> MakeTemplates(const std::string& prefix, int count) {
  // The index at the end of each name matters: copies keep the name, so a test can tell from it
  // which template was drawn.
  std::vector<engine::Ref<GameObject>> out;
  for (int i = 0; i < count; ++i) {
    GameObject* t = GameObject::Create(prefix + std::to_string(i));
    t->SetActive(false);
    out.emplace_back(t);
  }
  return out;
}

std::string TemplateOf(const GameObject* copy) {
  std::string name = copy->name();
  // A copy is named after its template with "(Clone)" behind it, so "L1_2(Clone)" gives "L1_2". A
  // name without the suffix comes back whole.
  const auto at = name.find("(Clone)");
  return at == std::string::npos ? name : name.substr(0, at);
}

// One pool, seen the same way whatever its kind.
struct Rig {
  // Taken pieces must hang under this object, which the tests check through their parent.
  GameObject* poolObject = nullptr;
  // Gives a free piece that is still switched off; the test switches it on to mark it as used. The
  // cone row gives null once it is used up.
  std::function<GameObject*()> take;
  std::function<int()> size;
  std::function<GameObject*(int)> item;
  std::function<int()> cursor;
  std::function<void()> reset;
};

// One row describes a pool and the two ways in which pools differ, growing and rewinding; the
// tests branch on these two flags.
struct PoolCase {
  const char* name;
  int startCount;     // copies made when the pool wakes
  bool grows;         // false: the cone row
  bool resetRewinds;  // the reset sets the cursor back to 0
  // A function and not a finished rig, because the table is built before the tests run, while the
  // pool's objects must be made inside the world of each test.
  std::function<Rig()> build;
};

// The tests walk the cursor to item 3 and still need items behind it, so the class has to hold
// more than four copies.
constexpr int kObstacleCount = 6;

// Builds an `ObstacleManager` and ties five accessors to it. The caller says which content to fill
// and how to read class 1 of one kind, so that the six kinds of the manager can share the same
// tests.
Rig ObstacleRig(std::function<void(ObstacleManager&)> fill, std::function<GameObject*(ObstacleManager&)> take,
                std::function<int(ObstacleManager&)> size, std::function<GameObject*(ObstacleManager&, int)> item,
                std::function<int(ObstacleManager&)> cursor) {
  GameObject* o = GameObject::Create("Obstacles");
  // Copies are made when the manager wakes, so the count and the templates must be set while it is
  // off.
  o->SetActive(false);
  auto* m = o->AddComponent<ObstacleManager>();
  m->obstacleCount = kObstacleCount;
  fill(*m);
  o->SetActive(true);
  // The lambdas capture by value: the parameters and the local pointer are gone once this function
  // returns, but the rig is used long after.
  return {o,
          [=] { return take(*m); },
          [=] { return size(*m); },
          [=](int i) { return item(*m, i); },
          [=] { return cursor(*m); },
          [=] { m->ResetAll(); }};
}

// The class under test is class 1 (of each kind), with three templates; every other class has one.
template <class Set, class Record>
std::vector<Set> Sets(int classes, const std::string& prefix, Record Set::*, auto makeRecord) {
  // The unnamed member pointer in the signature is not used at run time; it lets the compiler
  // deduce the set's type at the call. Storing the template is left to `makeRecord`, since the
  // record differs by kind. For prefix "L" class 1 gets L1_0, L1_1 and L1_2.
  std::vector<Set> sets(static_cast<size_t>(classes));
  for (int k = 0; k < classes; ++k)
    for (auto& t : MakeTemplates(prefix + std::to_string(k) + "_", k == 1 ? 3 : 1)) makeRecord(sets[k], t);
  return sets;
}

// Nine classes, as many as the manager keeps by default. The length of 7 is a marker: finding it
// in a pooled piece shows that the whole record was copied and not just the object.
std::vector<MDObstacle> BorderSets(const std::string& prefix) {
  return Sets(9, prefix, &MDObstacle::obstacleArray, [](MDObstacle& s, engine::Ref<GameObject> t) {
    Obstacle o;
    o.obj = t;
    o.length = 7;
    s.obstacleArray.push_back(o);
  });
}
// Edges and special edges both have six classes, so one helper serves the two kinds.
std::vector<MDEdge> EdgeSets(const std::string& prefix) {
  return Sets(6, prefix, &MDEdge::edgeArray, [](MDEdge& s, engine::Ref<GameObject> t) {
    Edge e;
    e.obj = t;
    s.edgeArray.push_back(e);
  });
}

const PoolCase kPools[] = {
    {"LeftBorders", kObstacleCount, true, true,
     [] {
       // The accessors look at class 1 alone, the class with three templates, so the growth test
       // can tell which of them was drawn.
       return ObstacleRig([](ObstacleManager& m) { m.obstacleLObjects = BorderSets("L"); },
                          [](ObstacleManager& m) { return m.GetNewBorderL(1).obj.Get(); },
                          [](ObstacleManager& m) { return static_cast<int>(m.bordersL[1].size()); },
                          [](ObstacleManager& m, int i) { return m.bordersL[1][static_cast<size_t>(i)].obj.Get(); },
                          [](ObstacleManager& m) { return m.bordersLNrs[1]; });
     }},
    {"RightBorders", kObstacleCount, true, true,
     [] {
       return ObstacleRig([](ObstacleManager& m) { m.obstacleRObjects = BorderSets("R"); },
                          [](ObstacleManager& m) { return m.GetNewBorderR(1).obj.Get(); },
                          [](ObstacleManager& m) { return static_cast<int>(m.bordersR[1].size()); },
                          [](ObstacleManager& m, int i) { return m.bordersR[1][static_cast<size_t>(i)].obj.Get(); },
                          [](ObstacleManager& m) { return m.bordersRNrs[1]; });
     }},
    {"Edges", kObstacleCount, true, true,
     [] {
       return ObstacleRig([](ObstacleManager& m) { m.edgeObjects = EdgeSets("E"); },
                          [](ObstacleManager& m) { return m.GetNewEdge(1).obj.Get(); },
                          [](ObstacleManager& m) { return static_cast<int>(m.edges[1].size()); },
                          [](ObstacleManager& m, int i) { return m.edges[1][static_cast<size_t>(i)].obj.Get(); },
                          [](ObstacleManager& m) { return m.edgesNrs[1]; });
     }},
    {"SpecialEdges", kObstacleCount, true, true,
     [] {
       // Special edges have lists and cursors of their own, apart from the plain edges, although
       // the records are the same.
       return ObstacleRig([](ObstacleManager& m) { m.specEdgeObjects = EdgeSets("S"); },
                          [](ObstacleManager& m) { return m.GetNewSEdge(1).obj.Get(); },
                          [](ObstacleManager& m) { return static_cast<int>(m.specEdges[1].size()); },
                          [](ObstacleManager& m, int i) { return m.specEdges[1][static_cast<size_t>(i)].obj.Get(); },
                          [](ObstacleManager& m) { return m.specEdgesNrs[1]; });
     }},
    {"Fences", kObstacleCount, true, true,
     [] {
       // Three classes are enough here, because the number of fence classes is taken from the
       // content.
       return ObstacleRig(
           [](ObstacleManager& m) {
             m.fenceObjects = Sets(3, "F", &MDFence::fenceArray, [](MDFence& s, engine::Ref<GameObject> t) {
               Fence f;
               f.obj = t;
               s.fenceArray.push_back(f);
             });
           },
           [](ObstacleManager& m) { return m.GetNewFence(1).obj.Get(); },
           [](ObstacleManager& m) { return static_cast<int>(m.fences[1].size()); },
           [](ObstacleManager& m, int i) { return m.fences[1][static_cast<size_t>(i)].obj.Get(); },
           [](ObstacleManager& m) { return m.fencesNrs[1]; });
     }},
    {"Decorations", kObstacleCount, true, true,
     [] {
       return ObstacleRig(
           [](ObstacleManager& m) {
             // A decoration has no record around it: the set holds plain references, so the take
             // below gives the object itself.
             m.decorationObjects = Sets(2, "D", &MDObject::objectArray,
                                        [](MDObject& s, engine::Ref<GameObject> t) { s.objectArray.push_back(t); });
           },
           [](ObstacleManager& m) { return m.GetNewDecoration(1); },
           [](ObstacleManager& m) { return static_cast<int>(m.decorations[1].size()); },
           [](ObstacleManager& m, int i) { return m.decorations[1][static_cast<size_t>(i)].Get(); },
           [](ObstacleManager& m) { return m.decorationsNrs[1]; });
     }},
    {"SideObjectsLeft", SideObjects::kStartCopies, true, false,
     [] {
       // One component keeps the left and the right list. Three templates go to the side under
       // test and one to the other side.
       GameObject* o = GameObject::Create("SideObjects");
       o->SetActive(false);
       auto* p = o->AddComponent<SideObjects>();
       p->sObjectsL = MakeTemplates("SL", 3);
       p->sObjectsR = MakeTemplates("SR", 1);
       o->SetActive(true);
       return Rig{o,
                  [=] { return p->GetNewObjL(); },
                  [=] { return static_cast<int>(p->sObjectsListL.size()); },
                  [=](int i) { return p->sObjectsListL[static_cast<size_t>(i)].Get(); },
                  [=] { return p->sObjectsIndexL; },
                  [=] { p->DeactivateAll(); }};
     }},
    {"SideObjectsRight", SideObjects::kStartCopies, true, false,
     [] {
       // The mirror image of the left case: now the right side has the three templates and its own
       // cursor is read.
       GameObject* o = GameObject::Create("SideObjects");
       o->SetActive(false);
       auto* p = o->AddComponent<SideObjects>();
       p->sObjectsL = MakeTemplates("SL", 1);
       p->sObjectsR = MakeTemplates("SR", 3);
       o->SetActive(true);
       return Rig{o,
                  [=] { return p->GetNewObjR(); },
                  [=] { return static_cast<int>(p->sObjectsListR.size()); },
                  [=](int i) { return p->sObjectsListR[static_cast<size_t>(i)].Get(); },
                  [=] { return p->sObjectsIndexR; },
                  [=] { p->DeactivateAll(); }};
     }},
    {"CityDecors", CityDecors::kStartCopies, true, false,
     [] {
       GameObject* o = GameObject::Create("CityDecors");
       o->SetActive(false);
       auto* p = o->AddComponent<CityDecors>();
       p->cityDecorObjs = MakeTemplates("C", 3);
       o->SetActive(true);
       return Rig{o,
                  [=] { return p->GetNewDecor(); },
                  [=] { return static_cast<int>(p->cityDecorList.size()); },
                  [=](int i) { return p->cityDecorList[static_cast<size_t>(i)].Get(); },
                  [=] { return p->decorIndex; },
                  [=] { p->DeactivateAll(); }};
     }},
    {"FrontTrees", FrontTrees::kStartCopies, true, false,
     [] {
       GameObject* o = GameObject::Create("FrontTrees");
       o->SetActive(false);
       auto* p = o->AddComponent<FrontTrees>();
       p->fontTreesObjs = MakeTemplates("Tree", 3);
       o->SetActive(true);
       return Rig{o,
                  [=] { return p->GetNewTree(); },
                  [=] { return static_cast<int>(p->frontTreesList.size()); },
                  [=](int i) { return p->frontTreesList[static_cast<size_t>(i)].Get(); },
                  [=] { return p->treeIndex; },
                  [=] { p->DeactivateAll(); }};
     }},
    {"BuildingFloors", ForestCityBuildings::kStartCopies, true, false,
     [] {
       GameObject* o = GameObject::Create("Buildings");
       o->SetActive(false);
       auto* p = o->AddComponent<ForestCityBuildings>();
       p->firstFloorObjs = MakeTemplates("Floor", 3);
       // A floor is handed out with a roof on it, so the pool needs roof templates although the
       // rig looks at floors.
       p->roofObjs = MakeTemplates("Roof", 2);
       o->SetActive(true);
       return Rig{o,
                  [=] { return p->GetNewFloor(); },
                  [=] { return static_cast<int>(p->firstFloorList.size()); },
                  [=](int i) { return p->firstFloorList[static_cast<size_t>(i)].Get(); },
                  [=] { return p->floorIndex; },
                  [=] { p->DeactivateAll(); }};
     }},
    {"ConeRow", 5, false, true,
     [] {
       // The cone row is the odd one out: one template, a fixed number of cones, and a cursor that
       // moves on with each take whether or not the cone was switched on.
       GameObject* o = GameObject::Create("Cones");
       o->SetActive(false);
       auto* p = o->AddComponent<RoadCones>();
       p->coneCount = 5;
       p->coneObj = MakeTemplates("Cone", 1)[0];
       o->SetActive(true);
       return Rig{o,
                  [=] { return p->GetNewCone(); },
                  [=] { return static_cast<int>(p->coneList.size()); },
                  [=](int i) { return p->coneList[static_cast<size_t>(i)].Get(); },
                  [=] { return p->coneIndex; },
                  [=] { p->ResetCones(); }};
     }},
};

// Runs each test below once for each row of the pool table.
class PoolTakeTest : public testing_support::HeadlessTest, public testing::WithParamInterface<PoolCase> {
 protected:
  Rig rig;
  void SetUp() override { rig = GetParam().build(); }
  // Finds a piece by identity, not by name, as copies of one template share a name. A piece that
  // is not in the pool gives -1 and so fails the comparisons with real positions.
  int IndexOf(GameObject* o) {
    for (int i = 0; i < rig.size(); ++i)
      if (rig.item(i) == o) return i;
    return -1;
  }
};

TEST_P(PoolTakeTest, StartsWithItsCopiesInactiveUnderThePoolOrWaitingAtTheTop) {
  // This has to stop the test when it fails, since the loop below reads that many items.
  ASSERT_EQ(rig.size(), GetParam().startCount);
  for (int i = 0; i < rig.size(); ++i) {
    GameObject* o = rig.item(i);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->activeSelf()) << i;
  }
}

TEST_P(PoolTakeTest, TwoTakesWithoutActivatingGiveTheSamePieceAndKeepTheCursorOnIt) {
  GameObject* a = rig.take();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->activeSelf()) << "the caller activates it";
  EXPECT_EQ(a->transform().parent(), &rig.poolObject->transform());
  // The first piece was not switched on, so the search, which begins at the cursor, finds it free
  // again.
  GameObject* b = rig.take();
  if (!GetParam().grows) {
    // The cone row does not look at the cones: each take is the next one.
    EXPECT_NE(a, b);
    EXPECT_EQ(IndexOf(b), 1);
    return;
  }
  // The cursor rests on the piece handed out last, not on the one after it. Code that lays a piece
  // must switch it on before taking the next one, or it gets the same piece twice.
  EXPECT_EQ(a, b);
  EXPECT_EQ(rig.cursor(), IndexOf(a));
  a->SetActive(true);
  GameObject* c = rig.take();
  EXPECT_NE(c, a);
  // Once a piece is in use the search moves on by one; here that is from item 0 to item 1.
  EXPECT_EQ(IndexOf(c), IndexOf(a) + 1);
  EXPECT_EQ(rig.cursor(), IndexOf(c));
}

TEST_P(PoolTakeTest, PastTheEndItemZeroIsTakenBeforeTheFreeItemsBehindTheCursor) {
  const int n = rig.size();
  if (!GetParam().grows) {
    // The cone row never falls back: a free first cone is not handed out again before a reset.
    for (int i = 0; i < 4; ++i) rig.take()->SetActive(true);
    rig.item(0)->SetActive(false);
    EXPECT_EQ(rig.take(), rig.item(4));
    return;
  }
  // Walk the cursor to item 3 and use items 0, 3 and everything after; items 1 and 2 stay free.
  for (int i = 0; i < 4; ++i) rig.take()->SetActive(true);
  ASSERT_EQ(rig.cursor(), 3);
  // With these in use the search from item 3 to the end finds nothing, which forces the fallback.
  for (int i = 4; i < n; ++i) rig.item(i)->SetActive(true);
  rig.item(1)->SetActive(false);
  rig.item(2)->SetActive(false);
  // Item 0 free: it is the one, the cursor goes to 0.
  rig.item(0)->SetActive(false);
  // Items 1 and 2 are free as well, but the fallback looks at item 0 alone and does not search
  // from the start.
  EXPECT_EQ(rig.take(), rig.item(0));
  EXPECT_EQ(rig.cursor(), 0);
  // A successful fallback must not add a copy.
  EXPECT_EQ(rig.size(), n);
}

TEST_P(PoolTakeTest, WithItemZeroAndEverythingFromTheCursorInUseTheClassGrowsByOneRandomTemplate) {
  const int n = rig.size();
  if (!GetParam().grows) {
    // As many takes as there are cones succeed, and the next one gives null. The caller has to be
    // ready for that, since this pool makes no new cones.
    for (int i = 0; i < n; ++i) EXPECT_NE(rig.take(), nullptr) << i;
    const int warnings = engine::Log::WarningCount();
    EXPECT_EQ(rig.take(), nullptr) << "used up";
    EXPECT_EQ(rig.take(), nullptr);
    EXPECT_EQ(rig.size(), n) << "never grows";
    EXPECT_EQ(engine::Log::WarningCount(), warnings) << "running out is no fault";
    return;
  }
  // Three takes leave the cursor on item 2 with items 0 to 2 in use. The next line uses up the
  // rest, so neither the search nor the fallback can succeed.
  for (int i = 0; i < 3; ++i) rig.take()->SetActive(true);
  for (int i = 3; i < n; ++i) rig.item(i)->SetActive(true);
  rig.item(1)->SetActive(false);  // free, but behind the cursor: not looked at
  // The third template of the class is drawn.
  Random::Script({0.99});
  // Growing makes one draw among the class's templates: 0.99 of three picks index 2, whose name
  // ends in "2".
  GameObject* grown = rig.take();
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(rig.size(), n + 1);
  EXPECT_EQ(IndexOf(grown), n);
  // The new copy goes to the end of the list and the cursor jumps to it, so a further take begins
  // its search there.
  EXPECT_EQ(rig.cursor(), n);
  EXPECT_FALSE(grown->activeSelf());
  EXPECT_EQ(grown->transform().parent(), &rig.poolObject->transform());
  EXPECT_EQ(TemplateOf(grown).back(), '2') << TemplateOf(grown);
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST_P(PoolTakeTest, AResetPutsEveryPieceBack) {
  const int n = rig.size();
  // Half of the pool is used, so the cursor has left item 0 and a rewind can be told from a kept
  // cursor. With six items it stands on item 2.
  for (int i = 0; i < n / 2; ++i) {
    GameObject* o = rig.take();
    ASSERT_NE(o, nullptr);
    o->SetActive(true);
  }
  // Read before the reset, because some pools rewind the cursor in it.
  const int cursorBefore = rig.cursor();
  rig.reset();
  for (int i = 0; i < rig.size(); ++i) EXPECT_FALSE(rig.item(i)->activeInHierarchy()) << i;
  GameObject* next = rig.take();
  if (GetParam().resetRewinds) {
    EXPECT_EQ(next, rig.item(0));
  } else {
    // These pools keep their cursor over a reset; the piece under it is free again.
    EXPECT_EQ(next, rig.item(cursorBefore));
  }
}

// The row's name becomes part of the test's name, where gtest accepts letters, digits and
// underscores; that is why the pool names have no spaces.
INSTANTIATE_TEST_SUITE_P(EveryPool, PoolTakeTest, testing::ValuesIn(kPools),
                         [](const testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

// ---- what only some pools do -----------------------------------------------------------------

class RoadsidePoolsTest : public testing_support::HeadlessTest {};

TEST_F(RoadsidePoolsTest, ObstacleClassesAreFilledWithTheirTemplatesInTurnAndCountsFollowTheSettings) {
  GameObject* o = GameObject::Create("Obstacles");
  o->SetActive(false);
  auto* m = o->AddComponent<ObstacleManager>();
  m->obstacleLObjects = BorderSets("L");
  m->obstacleRObjects = BorderSets("R");
  m->edgeObjects = EdgeSets("E");
  m->specEdgeObjects = EdgeSets("S");
  // Fences get a length of 3, different from the borders' 7, so a record mixed up between kinds
  // would show.
  m->fenceObjects = Sets(3, "F", &MDFence::fenceArray, [](MDFence& s, engine::Ref<GameObject> t) {
    Fence f;
    f.obj = t;
    f.length = 3;
    s.fenceArray.push_back(f);
  });
  m->decorationObjects =
      Sets(4, "D", &MDObject::objectArray, [](MDObject& s, engine::Ref<GameObject> t) { s.objectArray.push_back(t); });
  // No copy count was set, so this wakes with the default, which the checks below show to be 20
  // for each class.
  o->SetActive(true);
  EXPECT_EQ(ObstacleManager::Instance, m);
  ASSERT_EQ(m->bordersL.size(), 9u);
  ASSERT_EQ(m->bordersR.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(m->bordersL[k].size(), 20u) << k;
    // The right lists can also be reached by class number through pointers. They must point at the
    // pool's own lists, so that a class that has grown looks the same both ways.
    EXPECT_EQ(m->obstacleRLists[static_cast<size_t>(k)], &m->bordersR[k]);
  }
  EXPECT_EQ(m->edges.size(), 6u);
  EXPECT_EQ(m->specEdges.size(), 6u);
  EXPECT_EQ(m->fences.size(), 3u);
  EXPECT_EQ(m->decorations.size(), 4u);
  for (auto& [k, list] : m->decorations) EXPECT_EQ(list.size(), 20u);
  EXPECT_EQ(m->bordersLNrs.size(), 9u);
  // There are eight decoration cursors although the content fills four classes: their number does
  // not follow the content as the number of lists does.
  EXPECT_EQ(m->decorationsNrs.size(), 8u);
  // Class 1 has three templates: 0, 1, 2, 0, 1, 2 ...; the record's values come along.
  for (int i = 0; i < 20; ++i) {
    const Obstacle& piece = m->bordersL[1][static_cast<size_t>(i)];
    // Templates repeat by position, so item 19 comes from 19 mod 3 = 1, the template L1_1.
    EXPECT_EQ(TemplateOf(piece.obj.Get()), "L1_" + std::to_string(i % 3)) << i;
    EXPECT_FLOAT_EQ(piece.length, 7);
    EXPECT_EQ(piece.obj->transform().parent(), &o->transform());
  }
  // Class 2 has one template. The value must come through the take as well, not just lie in the
  // list.
  EXPECT_FLOAT_EQ(m->GetNewFence(2).length, 3);
}

TEST_F(RoadsidePoolsTest, AContentBorderCountReplacesTheNineClassesAndUnknownClassesGiveNothing) {
  GameObject* o = GameObject::Create("Obstacles");
  o->SetActive(false);
  auto* m = o->AddComponent<ObstacleManager>();
  // Content for nine classes is given, but the setting wins and just three are built.
  m->borderCount = 3;
  m->obstacleCount = 2;
  m->obstacleLObjects = BorderSets("L");
  o->SetActive(true);
  EXPECT_EQ(m->bordersL.size(), 3u);
  EXPECT_EQ(m->bordersLNrs.size(), 3u);
  const int warnings = engine::Log::WarningCount();
  // With three classes the valid numbers are 0 to 2, so 3 is the first one past the end. A request
  // outside the range gives an empty record and does not throw.
  EXPECT_EQ(m->GetNewBorderL(3).obj.Get(), nullptr);
  EXPECT_EQ(m->GetNewBorderL(-1).obj.Get(), nullptr);
  EXPECT_EQ(m->GetNewEdge(6).obj.Get(), nullptr);
  EXPECT_EQ(m->GetNewDecoration(0), nullptr) << "no decoration sets at all";
  // A class with no templates can neither fill nor grow.
  EXPECT_EQ(m->GetNewBorderR(0).obj.Get(), nullptr);
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  // A road asks for the class it lacks on every plane: each kind and class is told once.
  const int told = engine::Log::WarningCount();
  // Both requests were already made above, so these hundred calls must not add a single warning.
  for (int plane = 0; plane < 50; ++plane) {
    EXPECT_EQ(m->GetNewBorderL(3).obj.Get(), nullptr);
    EXPECT_EQ(m->GetNewEdge(6).obj.Get(), nullptr);
  }
  EXPECT_EQ(engine::Log::WarningCount(), told);
  // Class 4 is new for left borders, and class 6 was reported for plain edges but not for special
  // ones. Each adds one warning, so what has been told is remembered by kind and class together.
  EXPECT_EQ(m->GetNewBorderL(4).obj.Get(), nullptr);
  EXPECT_EQ(m->GetNewSEdge(6).obj.Get(), nullptr);
  EXPECT_EQ(engine::Log::WarningCount(), told + 2) << "another class, or another kind, is told in its turn";
}

TEST_F(RoadsidePoolsTest, ResetAllEmptiesTheSidePoolsThatExistAndRunsWithoutThem) {
  GameObject* o = GameObject::Create("Obstacles");
  o->SetActive(false);
  auto* m = o->AddComponent<ObstacleManager>();
  m->obstacleCount = 2;
  m->decorationObjects = Sets(1, "D", &MDObject::objectArray,
                              [](MDObject& s, engine::Ref<GameObject> t) { s.objectArray.push_back(t); });
  o->SetActive(true);
  // The reset must pass over side pools that are not there.
  m->ResetAll();  // no side pools in the scene

  GameObject* c = GameObject::Create("CityDecors");
  c->SetActive(false);
  // This pool is made after the manager woke and is still reached by its reset, so the manager has
  // to look for it at the reset and not when it wakes.
  auto* decors = c->AddComponent<CityDecors>();
  decors->cityDecorObjs = MakeTemplates("C", 1);
  c->SetActive(true);
  GameObject* b = GameObject::Create("Buildings");
  b->SetActive(false);
  auto* buildings = b->AddComponent<ForestCityBuildings>();
  buildings->firstFloorObjs = MakeTemplates("Floor", 1);
  buildings->roofObjs = MakeTemplates("Roof", 1);
  b->SetActive(true);
  GameObject* decor = decors->GetNewDecor();
  decor->SetActive(true);
  GameObject* floor = buildings->GetNewFloor();
  floor->SetActive(true);
  // A piece of the manager's own is taken too, to show that the one call covers both the side
  // pools and the manager's classes.
  GameObject* piece = m->GetNewDecoration(0);
  piece->SetActive(true);
  m->ResetAll();
  EXPECT_FALSE(decor->activeSelf());
  EXPECT_FALSE(floor->activeSelf());
  EXPECT_FALSE(piece->activeSelf());
}

TEST_F(RoadsidePoolsTest, AFloorCarriesAnActiveRoofAtItsOriginAndItsRoofIsFreeWithIt) {
  GameObject* b = GameObject::Create("Buildings");
  // The pool stands away from the origin, so a roof placed by world position instead of local
  // position would be noticed.
  b->transform().SetPosition({100, 0, 0});
  b->SetActive(false);
  auto* buildings = b->AddComponent<ForestCityBuildings>();
  buildings->firstFloorObjs = MakeTemplates("Floor", 2);
  buildings->roofObjs = MakeTemplates("Roof", 2);
  b->SetActive(true);
  // Copies wait at the top of the scene until taken.
  EXPECT_EQ(buildings->firstFloorList[3]->transform().parent(), nullptr);
  GameObject* floor = buildings->GetNewFloor();
  ASSERT_NE(floor, nullptr);
  EXPECT_FALSE(floor->activeSelf());
  EXPECT_EQ(floor->transform().parent(), &b->transform());
  // Exactly one child: the floor brings one roof.
  ASSERT_EQ(floor->transform().childCount(), 1);
  GameObject* roof = floor->transform().GetChild(0)->gameObject();
  // The roof's own switch is on while the floor is off. Switching on the floor is then enough to
  // show both, and switching it off hides both.
  EXPECT_TRUE(roof->activeSelf());
  EXPECT_EQ(roof->transform().localPosition(), Vec3(0));
  EXPECT_NEAR(engine::Angle(roof->transform().localRotation(), engine::IdentityQuat()), 0, 1e-3);
  EXPECT_FALSE(roof->activeInHierarchy()) << "free while its floor is";
  // The next floor (the first is still free) takes the same roof along.
  GameObject* again = buildings->GetNewFloor();
  // The floor was not switched on, so it is handed out again. It must come with the roof it
  // already has and not with a second one.
  EXPECT_EQ(again, floor);
  EXPECT_EQ(again->transform().GetChild(0)->gameObject(), roof);
}

TEST_F(RoadsidePoolsTest, AFrontTreeSwitchedOffThroughABorderBlockComesBackUnderThePoolSwitchedOff) {
  GameObject* t = GameObject::Create("FrontTrees");
  t->SetActive(false);
  auto* trees = t->AddComponent<FrontTrees>();
  GameObject* treeTemplate = GameObject::Create("Tree");
  treeTemplate->SetActive(false);
  // The template carries the controller, so each copy in the pool can bring itself back when it is
  // switched off.
  treeTemplate->AddComponent<FrontTreeController>();
  trees->fontTreesObjs = {treeTemplate};
  t->SetActive(true);
  GameObject* block = GameObject::Create("BorderBlock");
  GameObject* tree = trees->GetNewTree();
  // A taken tree is moved from the pool to the block it decorates, so it goes off together with
  // the block and not by a call of its own.
  tree->transform().SetParent(&block->transform());
  tree->SetActive(true);
  ASSERT_TRUE(tree->activeInHierarchy());
  // The block's plane is recycled.
  block->SetActive(false);
  EXPECT_EQ(tree->transform().parent(), &t->transform());
  // The pool object is active, so a tree whose own switch were still on would show up again as
  // soon as it hangs there. It must therefore be switched off as well as moved.
  EXPECT_FALSE(tree->activeInHierarchy()) << "it must not reappear under the pool";
  EXPECT_EQ(trees->GetNewTree(), tree) << "and it is free again";
  // Switched off by itself, it comes back too.
  tree->transform().SetParent(&block->transform());
  // The block has to be on again first; under a block that is off the tree would not become
  // active, and switching it off would change nothing.
  block->SetActive(true);
  tree->SetActive(true);
  tree->SetActive(false);
  EXPECT_EQ(tree->transform().parent(), &t->transform());
}

TEST_F(RoadsidePoolsTest, ConesStandUpWhereTheyWokeUnlessThatWasTheOrigin) {
  GameObject* cone = GameObject::Create("Cone");
  // The place is set before the component is added, because the component wakes at once on an
  // active object and notes its position then.
  cone->transform().SetPosition({3, 0, 40});
  auto* reset = cone->AddComponent<ConeReset>();
  auto* collider = cone->AddComponent<engine::BoxCollider>();
  EXPECT_EQ(reset->startPosition, Vec3(3, 0, 40));
  // Knocked over and switched off.
  cone->transform().SetPositionAndRotation({6, 1, 44}, engine::Euler(10, 20, 30));
  collider->SetEnabled(false);
  cone->SetActive(false);
  // Switching on again puts the cone back: the place from the first wake, the collider enabled,
  // and a fixed rotation rather than the one it had at the start.
  cone->SetActive(true);
  EXPECT_EQ(cone->transform().position(), Vec3(3, 0, 40));
  EXPECT_NEAR(engine::Angle(cone->transform().rotation(), engine::Euler(-90, -90, 90)), 0, 1e-2);
  EXPECT_TRUE(collider->enabled());

  // This cone wakes at the origin and is moved afterwards, so its start position stays zero.
  GameObject* atOrigin = GameObject::Create("Cone");
  auto* originCollider = atOrigin->AddComponent<engine::BoxCollider>();
  atOrigin->AddComponent<ConeReset>();
  atOrigin->transform().SetPosition({5, 0, 5});
  originCollider->SetEnabled(false);
  atOrigin->SetActive(false);
  atOrigin->SetActive(true);
  // Zero counts as no start position, so the cone stays at (5, 0, 5) where it was put. The
  // collider is still enabled, since that part does not depend on the position.
  EXPECT_EQ(atOrigin->transform().position(), Vec3(5, 0, 5)) << "a zero start position is never gone back to";
  EXPECT_TRUE(originCollider->enabled());
}

TEST_F(RoadsidePoolsTest, ResetConesSwitchesThemOffWithTheirCollidersOn) {
  GameObject* o = GameObject::Create("Cones");
  o->SetActive(false);
  auto* cones = o->AddComponent<RoadCones>();
  GameObject* coneTemplate = GameObject::Create("Cone");
  coneTemplate->SetActive(false);
  coneTemplate->AddComponent<engine::BoxCollider>();
  // The cone count is left at its default, which the next checks show to be 100.
  cones->coneObj = coneTemplate;
  o->SetActive(true);
  EXPECT_EQ(RoadCones::Instance, cones);
  ASSERT_EQ(cones->coneList.size(), 100u);
  std::vector<GameObject*> laid;
  for (int i = 0; i < 100; ++i) {
    GameObject* c = cones->GetNewCone();
    ASSERT_NE(c, nullptr);
    c->SetActive(true);
    // A cone that has been hit has its collider off. If the reset left it so, the next car would
    // drive through the cone.
    c->GetComponent<engine::Collider>()->SetEnabled(false);  // knocked over
    if (i < 3) c->AddComponent<ConeFlying>();                // and still flying
    laid.push_back(c);
  }
  // The row must be used up here, so that the take after the reset can succeed just because of the
  // rewind.
  EXPECT_EQ(cones->GetNewCone(), nullptr);
  cones->ResetCones();
  for (GameObject* c : laid) {
    EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(c->GetComponent<engine::Collider>()->enabled());
    // No frame is stepped between the reset and this check, so a removal put off to the end of the
    // frame would be caught.
    EXPECT_EQ(c->GetComponent<ConeFlying>(), nullptr) << "the flight is gone at once";
  }
  // The cursor is back at the start, and the cones come in the same order as before.
  EXPECT_EQ(cones->GetNewCone(), laid[0]);
}

// ---- ready copies ------------------------------------------------------------------------------

// Draws from the seeded generator each time it wakes, as the roadside's random pieces do.
class DrawsWhenWoken : public engine::Component {
 public:
  // Both counters are static and shared by all copies, so each run must set them to zero before it
  // makes objects.
  static inline int wakes = 0;
  static inline float drawn = 0;
  // A wake takes a draw from the common generator, so one wake too many or too few would shift the
  // draws that come after it.
  void OnEnable() override {
    ++wakes;
    drawn += Random::Value();
  }
};

// What one run leaves behind. Two runs are compared field by field to show that ready copies
// change where a copy comes from and nothing else.
struct FenceGrowth {
  std::vector<std::string> grownFrom;  // the template of each copy the class grew by
  int wakes = 0;
  float drawn = 0;
  // One more draw taken after the run. It differs between two runs if the generator was used a
  // different number of times.
  float nextDraw = 0;
  int spareAtStart = 0, spareLeft = 0;
  bool sleptOnShelf = true;  // no ready copy woke before it was taken
};

// A fence class of three templates kept as the content keeps them (switched on under a switched-off
// holder, each waking with a draw), filled, used up and grown by `growths` copies.
FenceGrowth GrowFences(int perTemplate, int growths) {
  FenceGrowth out;
  // Both runs start from the same seed, so they can be compared draw by draw.
  Random::Seed(7);
  DrawsWhenWoken::wakes = 0;
  DrawsWhenWoken::drawn = 0;
  GameObject* o = GameObject::Create("Obstacles");
  o->SetActive(false);
  GameObject* holder = GameObject::Create("Templates", &o->transform());
  // The templates are switched on themselves, but the holder is off, so they do not wake where
  // they lie. Their copies wake once they hang under the active pool.
  holder->SetActive(false);
  auto* m = o->AddComponent<ObstacleManager>();
  m->fenceObjects.resize(ObstacleManager::kFenceClasses);
  for (int t = 0; t < 3; ++t) {
    GameObject* piece = GameObject::Create("F" + std::to_string(t), &holder->transform());
    piece->AddComponent<DrawsWhenWoken>();
    Fence f;
    f.obj = piece;
    m->fenceObjects[0].fenceArray.push_back(f);
  }
  // Four copies of three templates are made in turn: F0, F1, F2, F0.
  m->obstacleCount = 4;
  // The number is for each template, so 2 puts six ready copies on the shelf for the class.
  if (perTemplate) m->spareCopies.push_back({PieceKind::Fence, 0, perTemplate});
  o->SetActive(true);
  out.spareAtStart = m->SpareCopiesLeft(PieceKind::Fence, 0);
  // Read before the first take, so it counts what woke while the pool was filled and nothing
  // later.
  const int wokenByFill = DrawsWhenWoken::wakes;
  // All four copies are put to use, so every further take has to grow the class.
  for (int i = 0; i < 4; ++i) m->GetNewFence(0).obj->SetActive(true);
  for (int g = 0; g < growths; ++g) {
    // Read anew in each round, because switching on the last copy was a wake too.
    const int wakesBefore = DrawsWhenWoken::wakes;
    GameObject* grown = m->GetNewFence(0).obj.Get();
    if (!grown) break;
    EXPECT_FALSE(grown->activeSelf());
    EXPECT_EQ(grown->transform().parent(), &o->transform());
    // A copy wakes once when it is made or taken, and no ready copy woke before.
    EXPECT_EQ(DrawsWhenWoken::wakes, wakesBefore + 1) << g;
    out.grownFrom.push_back(TemplateOf(grown));
    grown->SetActive(true);
  }
  // If the ready copies had woken along with the fill, the count would be 10 and not 4 with two
  // copies of each template.
  out.sleptOnShelf = wokenByFill == 4;  // the four copies of the fill, nothing else
  out.wakes = DrawsWhenWoken::wakes;
  out.drawn = DrawsWhenWoken::drawn;
  out.nextDraw = Random::Value();
  out.spareLeft = m->SpareCopiesLeft(PieceKind::Fence, 0);
  // Each growth adds one entry whether the copy was ready or newly made, so ten growths end at 14.
  EXPECT_EQ(m->fences[0].size(), static_cast<size_t>(4 + growths));
  GameObject::Destroy(o);
  return out;
}

TEST_F(RoadsidePoolsTest, AGrowingClassTakesReadyCopiesOfTheTemplatesItDrawsAndTheSameDrawsFollow) {
  // Two ready copies of each template against none; ten growths use up some templates' copies,
  // so the class goes on copying its templates as before once a template has none left.
  const FenceGrowth none = GrowFences(0, 10);
  // The same run as above, now with six ready copies.
  const FenceGrowth ready = GrowFences(2, 10);
  EXPECT_EQ(none.spareAtStart, 0);
  EXPECT_EQ(ready.spareAtStart, 6);
  EXPECT_TRUE(ready.sleptOnShelf) << "ready copies woke with the scene";
  EXPECT_EQ(ready.grownFrom, none.grownFrom) << "the same templates are drawn";
  int taken = 0;
  for (const char* t : {"F0", "F1", "F2"}) {
    const auto n = std::count(ready.grownFrom.begin(), ready.grownFrom.end(), t);
    // At most two growths for each template can be served from the shelf. Were the ten draws 7, 2
    // and 1, then 2 + 2 + 1 = 5 copies would be taken and one left.
    taken += static_cast<int>(std::min<long>(n, 2));
  }
  EXPECT_EQ(ready.spareLeft, 6 - taken) << "each growth takes its template's copy while one is left";
  EXPECT_EQ(ready.wakes, none.wakes);
  // Exact equality of the sums is right here: with the same seed the same numbers are added in the
  // same order.
  EXPECT_EQ(ready.drawn, none.drawn);
  EXPECT_EQ(ready.nextDraw, none.nextDraw) << "the seeded generator was drawn differently";
}

TEST_F(RoadsidePoolsTest, ReadyCopiesForAClassThePoolHasNotAreRefusedWithALogLine) {
  GameObject* o = GameObject::Create("Obstacles");
  o->SetActive(false);
  auto* m = o->AddComponent<ObstacleManager>();
  m->edgeObjects = EdgeSets("E");
  // Just the first entry can be met. There are six edge classes, 0 to 5, so 6 is out of range; no
  // fence content is given; a count of -1 and a class of -1 are refused as well.
  m->spareCopies = {{PieceKind::Edge, 2, 3}, {PieceKind::Edge, 6, 3}, {PieceKind::Fence, 0, 3},
                    {PieceKind::Edge, 0, -1}, {PieceKind::BorderL, -1, 2}};
  const int warnings = engine::Log::WarningCount();
  o->SetActive(true);
  // Edge class 2 has one template, so three copies for each template makes three in all.
  EXPECT_EQ(m->SpareCopiesLeft(PieceKind::Edge, 2), 3);
  // Without arguments the call adds up the whole shelf, which shows that the refused entries
  // stocked nothing elsewhere.
  EXPECT_EQ(m->SpareCopiesLeft(), 3) << "only the class that exists, with a count, is stocked";
  // Four entries are refused, so at least four warnings must appear; more are allowed.
  EXPECT_GE(engine::Log::WarningCount(), warnings + 4);
}

}  // namespace
