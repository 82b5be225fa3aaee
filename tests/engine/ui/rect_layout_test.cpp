/*
 * Checks how anchors, pivots, offsets and the canvas scale turn into rectangles on the screen. The
 * tests build a canvas and its children with the factory functions, change the screen size or a
 * rect, and read the result back: worldRect in screen pixels, rect in the object's own units
 * around its pivot. Most read straight after a setter, so the layout must be up to date without a
 * frame in between. The layout group test is the exception and runs one Step before it reads.
 */
#include <cmath>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// x and y are the lower-left corner, with y growing upwards. Each side is checked on its own, so a
// failure names the one that is off.
void ExpectRect(const Rect& r, float x, float y, float w, float h, float tol = 0.01f) {
  EXPECT_NEAR(r.x, x, tol);
  EXPECT_NEAR(r.y, y, tol);
  EXPECT_NEAR(r.width, w, tol);
  EXPECT_NEAR(r.height, h, tol);
}

class RectLayoutTest : public ui_testing::UiTest {};

// A match of 0 takes the width ratio, 1 the height ratio, and values between mix the two; scale is
// the expected factor.
struct ScaleCase {
  Vec2 screen;
  Vec2 reference;
  float match;
  float scale;
};

TEST_F(RectLayoutTest, ScalerMatchesWidthHeightOrAMix) {
  // For 1600 x 600 on 800 x 600 the ratios are 2 and 1. Halfway in log space gives 2^0.5 * 1^0.5,
  // about 1.414, where a plain average would give 1.5. In the last case both ratios are 2/3.
  const ScaleCase cases[] = {
      {{800, 600}, {800, 600}, 0, 1},
      {{1600, 1200}, {800, 600}, 0, 2},
      {{1600, 600}, {800, 600}, 0, 2},        // width decides
      {{1600, 600}, {800, 600}, 1, 1},        // height decides
      {{1600, 600}, {800, 600}, 0.5f, std::sqrt(2.0f)},  // halfway in log space
      {{1280, 720}, {1920, 1080}, 1, 720.0f / 1080},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    GameObject* canvas = CreateCanvas("Canvas", 0, c.reference, c.match);
    // Reported after the canvas is made, so the scale has to follow a screen that changes later.
    Screen::ReportSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
    ExpectRect(RectOf(canvas)->worldRect(), 0, 0, c.screen.x, c.screen.y, 0.05f);
    // In its own units the canvas is the screen divided by the scale: 1600 x 600 at scale 2 is 800
    // x 300.
    Rect r = RectOf(canvas)->rect();
    EXPECT_NEAR(r.width, c.screen.x / c.scale, 0.01f);
    EXPECT_NEAR(r.height, c.screen.y / c.scale, 0.01f);
    canvas->SetActive(false);
  }
}

TEST_F(RectLayoutTest, ScalerFallsBackToOneOnBrokenSettings) {
  CanvasScaler s;
  s.scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // A reference width of zero leaves no usable width ratio, so the scale must come out as 1, not
  // as infinity.
  s.referenceResolution = {0, 600};
  EXPECT_EQ(s.ComputeScale({1280, 720}), 1.0f);
  s.referenceResolution = {800, 600};
  EXPECT_EQ(s.ComputeScale({0, 0}), 1.0f);
  // In this mode the screen size plays no part and scaleFactor is returned as it is.
  s.scaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s.scaleFactor = 1.5f;
  EXPECT_EQ(s.ComputeScale({1280, 720}), 1.5f);
}

// A corner badge and a stretched panel keep their place in reference units on two screens.
TEST_F(RectLayoutTest, AnchoredAndStretchedRectsFollowTheScreen) {
  GameObject* canvas = CreateCanvas("Canvas", 0, {800, 600}, 0);
  GameObject* badge = CreateUiObject("Badge", &canvas->transform());
  // The arguments are anchor min, anchor max, pivot, anchored position and size delta. With all
  // three points at the upper right, the badge stays 10 units inside that corner.
  RectOf(badge)->Configure({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
  GameObject* panel = CreateUiObject("Panel", &canvas->transform());
  // The order is left, bottom, right, top, as the expected rects below show.
  RectOf(panel)->Stretch(20, 30, 40, 50);

  Screen::ReportSize(1600, 1200);  // scale 2
  ExpectRect(RectOf(badge)->worldRect(), 1600 - 20 - 200, 1200 - 20 - 100, 200, 100);
  ExpectRect(RectOf(panel)->worldRect(), 40, 60, 1600 - 40 - 80, 1200 - 60 - 100);

  Screen::ReportSize(800, 300);  // scale 1 (width), canvas 800 x 300
  ExpectRect(RectOf(badge)->worldRect(), 800 - 10 - 100, 300 - 10 - 50, 100, 50);
  ExpectRect(RectOf(panel)->worldRect(), 20, 30, 800 - 20 - 40, 300 - 30 - 50);
  // The layout is written into the transform: the badge's pivot sits at the canvas corner less 10.
  EXPECT_FLOAT_EQ(badge->transform().localPosition().x, 400 - 10);
  // Local positions count from the parent's pivot, here the centre of the 800 x 300 canvas, so its
  // upper right corner is (400, 150).
  EXPECT_FLOAT_EQ(badge->transform().localPosition().y, 150 - 10);
}

TEST_F(RectLayoutTest, CornersPivotAndNestedAnchors) {
  GameObject* canvas = CreateCanvas("Canvas");  // 1280 x 720, scale 1, centre (640, 360)
  GameObject* parent = CreateUiObject("Parent", &canvas->transform());
  RectOf(parent)->Configure({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  GameObject* left = CreateUiObject("LeftHalf", &parent->transform());
  // The anchors span the left half of the parent, 200 x 200, and the size delta takes 20 off each
  // way: 180 x 180, running from -90 to 90 around the central pivot.
  RectOf(left)->Configure({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});

  ExpectRect(RectOf(left)->rect(), -90, -90, 180, 180);
  Vec3 c[4];
  RectOf(left)->GetWorldCorners(c);
  // Lower-left, upper-left, upper-right, lower-right.
  EXPECT_EQ(Vec2(c[0]), Vec2(450, 270));
  EXPECT_EQ(Vec2(c[1]), Vec2(450, 450));
  EXPECT_EQ(Vec2(c[2]), Vec2(630, 450));
  EXPECT_EQ(Vec2(c[3]), Vec2(630, 270));

  // Moving the pivot keeps the offsets' meaning: the rect grows from the new pivot.
  RectTransform* p = RectOf(parent);
  p->SetPivot({0, 0});
  ExpectRect(p->worldRect(), 640, 360, 400, 200);
  // A parent change of size moves the stretched child with it.
  p->SetSizeDelta({200, 100});
  // Half of 200 is 100, less 20 is 80; the height is 100 less 20. The inset of 10 on each side
  // puts the corner at (650, 370).
  ExpectRect(RectOf(left)->worldRect(), 650, 370, 80, 80);
}

TEST_F(RectLayoutTest, OffsetsAndSizeWithAnchorsAgree) {
  GameObject* canvas = CreateCanvas("Canvas");
  GameObject* o = CreateUiObject("Bar", &canvas->transform());
  RectTransform* r = RectOf(o);
  // Stretched along the bottom edge: the width is 1280 - 40 = 1240, centred, so it runs from 20 to
  // 1260 and the offsets are 20 and -20.
  r->Configure({0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30});
  EXPECT_EQ(r->offsetMin(), Vec2(20, 10));
  EXPECT_EQ(r->offsetMax(), Vec2(-20, 40));
  r->SetOffsetMin({100, 0});
  EXPECT_EQ(r->offsetMin(), Vec2(100, 0));
  EXPECT_EQ(r->offsetMax(), Vec2(-20, 40));  // the other corner stays
  ExpectRect(r->worldRect(), 100, 0, 1280 - 120, 40);
  r->SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
  EXPECT_NEAR(r->rect().width, 300, 1e-3f);
  // The size delta is what is added to the anchors' span of 1280, so a width of 300 is stored as
  // -980.
  EXPECT_NEAR(r->sizeDelta().x, 300 - 1280, 1e-3f);
}

TEST_F(RectLayoutTest, RotatedRectHitTestFollowsTheRotation) {
  GameObject* canvas = CreateCanvas("Canvas");
  GameObject* o = CreateUiObject("Needle", &canvas->transform());
  RectOf(o)->SetSizeDelta({200, 20});
  o->transform().SetLocalEulerAngles({0, 0, 90});
  // Turned by 90 degrees the needle covers 10 pixels to each side and 100 up and down. Without the
  // rotation both answers would be the other way round.
  EXPECT_TRUE(RectOf(o)->ContainsScreenPoint({640, 360 + 90}));
  EXPECT_FALSE(RectOf(o)->ContainsScreenPoint({640 + 90, 360}));
}

TEST_F(RectLayoutTest, LayoutGroupStacksChildrenAndFitsItsContent) {
  GameObject* canvas = CreateCanvas("Canvas");
  GameObject* list = CreateUiObject("List", &canvas->transform());
  // Anchors and pivot sit at the top centre, so the list grows downwards from 720 when its height
  // is fitted.
  RectOf(list)->Configure({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 10});
  auto* group = list->AddComponent<LayoutGroup>();
  group->spacing = 5;
  group->paddingTop = 10;
  group->paddingBottom = 10;
  group->paddingLeft = 8;
  group->paddingRight = 8;
  group->stretchChildren = true;
  group->fitContent = true;
  GameObject* rows[3];
  for (int i = 0; i < 3; ++i) {
    rows[i] = CreateUiObject("Row" + std::to_string(i), &list->transform());
    RectOf(rows[i])->SetSizeDelta({50, 40});
  }
  rows[1]->SetActive(false);  // inactive rows take no room
  Step();
  // List top at 720: rows from 710 down, 40 high, 5 apart; list 10 + 40 + 5 + 40 + 10 high.
  ExpectRect(RectOf(rows[0])->worldRect(), 640 - 150 + 8, 710 - 40, 300 - 16, 40);
  // The hidden row takes its gap along with it: the first row ends at 670, and this one fills 625
  // to 665.
  ExpectRect(RectOf(rows[2])->worldRect(), 640 - 150 + 8, 710 - 40 - 5 - 40, 300 - 16, 40);
  EXPECT_NEAR(RectOf(list)->rect().height, 105, 1e-3f);
}

}  // namespace
