// Which touching pairs report, and as what: every row of the pair table, in a real world.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

struct Side {
  BodyKind kind;
  bool trigger;
};

const char* KindName(BodyKind k) {
  return k == BodyKind::Static ? "static" : k == BodyKind::Kinematic ? "kinematic" : "dynamic";
}

// The rule in words: a pair reports when at least one side has a body; it is a trigger report when
// either side is a trigger, a collision report otherwise.
PairReport Expected(Side a, Side b) {
  bool anyBody = a.kind != BodyKind::Static || b.kind != BodyKind::Static;
  if (!anyBody) return PairReport::None;
  return a.trigger || b.trigger ? PairReport::Trigger : PairReport::Collision;
}

std::vector<Side> AllSides() {
  std::vector<Side> out;
  for (BodyKind k : {BodyKind::Static, BodyKind::Kinematic, BodyKind::Dynamic})
    for (bool t : {false, true}) out.push_back({k, t});
  return out;
}

TEST(PairTable, MatchesTheRuleAndIsSymmetric) {
  for (Side a : AllSides())
    for (Side b : AllSides()) {
      SCOPED_TRACE(std::string(KindName(a.kind)) + (a.trigger ? " trigger" : "") + " vs " + KindName(b.kind) +
                   (b.trigger ? " trigger" : ""));
      EXPECT_EQ(ReportFor(a.kind, a.trigger, b.kind, b.trigger), Expected(a, b));
      EXPECT_EQ(ReportFor(a.kind, a.trigger, b.kind, b.trigger), ReportFor(b.kind, b.trigger, a.kind, a.trigger));
    }
}

class PairRows : public PhysicsTest {};

// Two overlapping boxes per row; dynamic ones float (no gravity) so nothing moves apart.
TEST_F(PairRows, EveryRowReportsAsTheTableSaysToBothSides) {
  std::vector<Side> sides = AllSides();
  int row = 0;
  for (size_t i = 0; i < sides.size(); ++i)
    for (size_t j = i; j < sides.size(); ++j, ++row) {
      Side a = sides[i], b = sides[j];
      std::string label = std::string(KindName(a.kind)) + (a.trigger ? "T" : "") + "-" + KindName(b.kind) +
                          (b.trigger ? "T" : "");
      SCOPED_TRACE(label);
      // Rows far apart so they never meet each other.
      Vec3 base(static_cast<float>(row) * 10.0f, 0, 0);
      GameObject* oa = MakeBox("A" + label, base, Vec3(1), a.trigger);
      GameObject* ob = MakeBox("B" + label, base + Vec3(0.5f, 0, 0), Vec3(1), b.trigger);
      if (a.kind != BodyKind::Static) AddBody(oa, a.kind == BodyKind::Kinematic, false);
      if (b.kind != BodyKind::Static) AddBody(ob, b.kind == BodyKind::Kinematic, false);
      auto* ra = oa->AddComponent<Recorder>();
      auto* rb = ob->AddComponent<Recorder>();
      PhysicsSteps(2);
      PairReport want = Expected(a, b);
      std::string enterA = (want == PairReport::Trigger ? "tenter:" : "enter:") + ob->name();
      std::string enterB = (want == PairReport::Trigger ? "tenter:" : "enter:") + oa->name();
      if (want == PairReport::None) {
        EXPECT_TRUE(ra->events.empty()) << ra->events.front();
        EXPECT_TRUE(rb->events.empty()) << rb->events.front();
      } else {
        EXPECT_EQ(ra->Count(enterA), 1);
        EXPECT_EQ(rb->Count(enterB), 1);
        // Only the one kind of report, never both.
        EXPECT_EQ(ra->CountPrefix(want == PairReport::Trigger ? "enter:" : "tenter:"), 0);
        EXPECT_EQ(ra->CountPrefix(want == PairReport::Trigger ? "tstay:" : "stay:"), 1);
      }
      world().DestroyImmediate(oa);
      world().DestroyImmediate(ob);
    }
}

TEST_F(PairRows, CollidersOfOneBodyNeverPair) {
  GameObject* car = MakeBox("Car", Vec3(0), Vec3(2, 1, 4));
  AddBody(car, true);
  GameObject* bumper = MakeBox("Bumper", Vec3(0, 0, 1.8f), Vec3(2, 0.5f, 0.5f));
  bumper->transform().SetParent(&car->transform());
  auto* rec = car->AddComponent<Recorder>();
  PhysicsSteps(3);
  EXPECT_TRUE(rec->events.empty());
}

}  // namespace
}  // namespace physics_test
