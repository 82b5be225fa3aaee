/*
 * Moves objects through headless frames and checks which points a trail lays, ages out and drops,
 * then checks what line renderers, gradients, sprite sheets and animation curves give for known
 * inputs. The trail cases follow each move with a Step so that the trail can sample the new
 * position. The sprite sheet and curve cases need no world and run as plain tests. Warnings are
 * compared with a count taken just before, so earlier ones do not matter.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_curve.h"
#include "engine/anim/gradient.h"
#include "engine/anim/line_renderer.h"
#include "engine/anim/sprite_sheet.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/log.h"
#include "support/headless.h"

using namespace engine;

namespace {
class TrailTest : public testing_support::HeadlessTest {};
}  // namespace

TEST_F(TrailTest, PointsAreLaidAsTheObjectMovesAndFadeWithTime) {
  auto* o = GameObject::Create("tyre");
  auto* t = o->AddComponent<TrailRenderer>(8);
  t->time = 0.5f;
  t->minVertexDistance = 0.5f;
  Step();
  EXPECT_EQ(t->pointCount(), 1);
  o->transform().SetPosition({0, 0, 0.2f});
  Step();
  EXPECT_EQ(t->pointCount(), 1) << "not far enough for a new point";
  for (int i = 1; i <= 4; ++i) {
    o->transform().SetPosition({0, 0, static_cast<float>(i)});
    Step();
  }
  EXPECT_EQ(t->pointCount(), 5);
  // Index 0 is the newest point and the last index the oldest. The start at z 0 and the moves to
  // 1, 2, 3 and 4 give five points, while the move to 0.2 stayed under the 0.5 spacing.
  EXPECT_EQ(t->point(0).position, Vec3(0, 0, 4));
  EXPECT_EQ(t->point(4).position, Vec3(0, 0, 0));
  // Standing still, the older points run out of time.
  StepSeconds(0.45);
  EXPECT_LT(t->pointCount(), 5);
  StepSeconds(0.2);
  ASSERT_EQ(t->pointCount(), 1) << "a standing trail is one point, at the object";
  EXPECT_EQ(t->point(0).position, Vec3(0, 0, 4));
}

TEST_F(TrailTest, AFullRingDropsItsOldestAndClearEmptiesIt) {
  auto* o = GameObject::Create("tyre");
  auto* t = o->AddComponent<TrailRenderer>(4);
  t->minVertexDistance = 0.1f;
  for (int i = 0; i < 10; ++i) {
    o->transform().SetPosition({static_cast<float>(i), 0, 0});
    Step();
  }
  EXPECT_EQ(t->pointCount(), 4);
  // Ten positions into a ring of four leave x 9, 8, 7 and 6, so the oldest, at index 3, is 6.
  EXPECT_EQ(t->point(3).position.x, 6.0f);
  t->Clear();
  EXPECT_EQ(t->pointCount(), 0);
  t->emitting = false;
  Step();
  EXPECT_EQ(t->pointCount(), 0);
  t->startColor = {0.1f, 0.1f, 0.1f, 0.8f};
  t->endColor = {0.1f, 0.1f, 0.1f, 0};
  EXPECT_FLOAT_EQ(t->ColorAt(0.5f).a, 0.4f);
}

TEST_F(TrailTest, LinePointsAndGradientWithAlphaKeys) {
  auto* o = GameObject::Create("skid");
  o->transform().SetPosition({0, 0, 5});
  auto* l = o->AddComponent<LineRenderer>();
  l->SetPositionCount(3);
  l->SetPosition(1, {0, 0, -0.6f});
  EXPECT_EQ(l->GetPosition(1), Vec3(0, 0, -0.6f));
  EXPECT_EQ(l->GetPosition(2), Vec3(0));
  l->useWorldSpace = false;
  EXPECT_EQ(l->WorldPosition(1), Vec3(0, 0, 4.4f));
  int warnings = Log::WarningCount();
  l->SetPosition(3, {1, 1, 1});
  EXPECT_EQ(Log::WarningCount(), warnings + 1);

  // White, with alpha 0 at eight keys from 0 to 0.7: transparent all along.
  std::vector<GradientAlphaKey> alphas;
  for (int i = 0; i < 8; ++i) alphas.push_back({0, 0.1f * static_cast<float>(i)});
  l->colorGradient.SetKeys({{Vec3(1), 0}}, alphas);
  for (float u : {0.0f, 0.35f, 0.7f, 1.0f}) EXPECT_EQ(l->ColorAt(u), Vec4(1, 1, 1, 0));
  // An alpha key is alpha first, then time, on a track apart from the colours. At 0.25 red is down
  // to 0.75 on its way to blue at 1, while alpha is already at 0.5 because its last key sits at
  // 0.5. Beyond that key alpha holds 0.
  l->colorGradient.SetKeys({{Vec3(1, 0, 0), 0}, {Vec3(0, 0, 1), 1}}, {{1, 0}, {0, 0.5f}});
  Vec4 mid = l->ColorAt(0.25f);
  EXPECT_NEAR(mid.r, 0.75f, 1e-5f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(l->ColorAt(0.9f).a, 0.0f);
}

TEST(SpriteSheetTest, TilesRunLeftToRightTopRowFirst) {
  SpriteSheet sheet(4, 4, 30);
  EXPECT_EQ(sheet.TileAt(0), 0);
  EXPECT_EQ(sheet.TileAt(0.5), 15);
  // 0.5334 s at 30 tiles a second is 16.002, one past the last of sixteen tiles, so it wraps to 0.
  EXPECT_EQ(sheet.TileAt(0.5334), 0);
  EXPECT_EQ(sheet.TileSize(), Vec2(0.25f, 0.25f));
  EXPECT_EQ(sheet.TileOffset(0), Vec2(0, 0.75f));
  // Offsets are measured from the bottom left. Tile 6 is column 2 of the second row, hence 2 x
  // 0.25 across and 1 - 2 x 0.25 up.
  EXPECT_EQ(sheet.TileOffset(6), Vec2(0.5f, 0.5f));
  EXPECT_EQ(sheet.TileOffset(15), Vec2(0.75f, 0));
  SpriteSheet bad(0, 4, -1);
  EXPECT_EQ(bad.tileCount(), 1);
  EXPECT_EQ(bad.TileAt(10), 0);
}

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
  AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(1), 0.0f);
  auto line = AnimationCurve::Linear(0, 0, 2, 1);
  EXPECT_FLOAT_EQ(line.Evaluate(1), 0.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(-5), 0.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(5), 1.0f);
  auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
  // The infinite tangent turns blending off: the value stays 1 right up to the next key and is 3
  // from time 1 on.
  AnimationCurve step({{0, 1, 0, INFINITY}, {1, 3, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);
  // Keys added out of order are sorted; smooth keys pass through their values.
  AnimationCurve c;
  c.AddKey(1, 1);
  c.AddKey(0, 0);
  c.AddKey(2, 0);
  EXPECT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 1.0f);
  EXPECT_FLOAT_EQ(c.keys()[1].outTangent, 0.0f) << "a peak is flat";
  EXPECT_GT(c.Evaluate(0.5f), 0.5f);
  int warnings = Log::WarningCount();
  EXPECT_EQ(c.AddKey(NAN, 1), -1);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
}
