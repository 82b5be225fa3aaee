// The menu's small interface pieces: the frame-rate watch on the menu scene, the buttons' fake
// press, the focus keeper, and the leaning rectangle against the plain one.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "menu/ButtonAnimationController.h"
#include "menu/FpsChecker.h"
#include "menu/SimpleImage.h"
#include "menu/UILeanedRect.h"
#include "menu/menu_fixture.h"

namespace {
using menu_testing::MenuTest;

// Drives the menu's small components through simulated time and compares what they leave behind:
// the screen's vertical sync count, an animator flag and mesh corners. The scene tests load the
// menu first, look up the component on a scene object and then step frames, so elapsed time is the
// number of steps times the frame length. The last test calls the leaning function directly and
// needs no scene. The vertical sync count outlives a test, so it is reset before the base fixture
// tears down.
class MenuComponentsTest : public MenuTest {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    MenuTest::TearDown();
  }
};

TEST_F(MenuComponentsTest, ASlowMenuIsHalvedOnlyAfterMoreThanTenSlowSecondsAndOnlyFromNoVSync) {
  engine::Screen::SetVSyncCount(0);
  LoadMenu(true);
  auto* watch = engine::World::Get().FindObjectOfType<FpsChecker>();
  ASSERT_NE(watch, nullptr) << "the menu scene carries the watch";
  const float slow = 1.0f / 30;
  // Nine plus nine makes 18 slow seconds in total, so a watch that only summed them would have
  // acted by the check below; the fast second has to clear the count.
  Step(9 * 30, slow);  // nine slow seconds
  Step(60);            // a fast second
  Step(9 * 30, slow);  // nine more slow seconds: never ten in a row
  EXPECT_EQ(engine::Screen::vSyncCount(), 0);
  Step(11 * 30, slow);
  EXPECT_EQ(engine::Screen::vSyncCount(), 2) << "over ten slow seconds in a row";

  // Set before the load, so the new scene's watch starts with 1; twelve slow seconds would be
  // enough to trip it from 0.
  engine::Screen::SetVSyncCount(1);
  LoadMenu(true);
  Step(12 * 30, slow);
  EXPECT_EQ(engine::Screen::vSyncCount(), 1) << "a count already set is left alone";
}

TEST_F(MenuComponentsTest, TheFakePressHoldsTheButtonDownFor02SAndRestartsOnASecondOne) {
  LoadMenu(true);
  engine::GameObject* play = engine::GameObject::Find("PlayButton");
  ASSERT_NE(play, nullptr);
  auto* press = play->GetComponent<ButtonAnimationController>();
  ASSERT_NE(press, nullptr);
  engine::Animator* anim = press->anim.Get();
  ASSERT_NE(anim, nullptr);
  press->FakeClick();
  EXPECT_TRUE(anim->GetBool("IsOn"));
  StepSeconds(0.15);
  press->FakeClick();
  // Now 0.3 s after the first press but 0.15 s after the second, so a release still due from the
  // first would already have cleared the flag at 0.2 s.
  StepSeconds(0.15);
  EXPECT_TRUE(anim->GetBool("IsOn")) << "the second press started its own 0.2 s";
  StepSeconds(0.1);
  EXPECT_FALSE(anim->GetBool("IsOn"));
  // The direct down and up calls change the flag without a step between call and check, unlike the
  // timed press.
  press->ActionDown();
  EXPECT_TRUE(anim->GetBool("IsOn"));
  press->ActionUp();
  EXPECT_FALSE(anim->GetBool("IsOn"));
}

TEST_F(MenuComponentsTest, TheTopBarsStripeIsThePlainRectangleOfItsBox) {
  LoadMenu(true);
  engine::GameObject* line = engine::GameObject::Find("TopBarLine");
  ASSERT_NE(line, nullptr);
  auto* stripe = line->GetComponent<SimpleImage>();
  ASSERT_NE(stripe, nullptr);
  engine::ui::UiMesh mesh, expected;
  stripe->OnPopulateMesh(mesh);
  UILeanedRect::Lean(expected, line->GetComponent<engine::ui::RectTransform>()->rect(), 0, stripe->color());
  ASSERT_EQ(mesh.vertices.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(mesh.vertices[i].position.x, expected.vertices[i].position.x);
    EXPECT_FLOAT_EQ(mesh.vertices[i].position.y, expected.vertices[i].position.y);
  }
  // Vertices 0 and 2 are opposite corners, so this is the width; without it two empty boxes would
  // match each other and pass.
  EXPECT_GT(expected.vertices[2].position.x - expected.vertices[0].position.x, 100) << "as wide as its box";
}

TEST(MenuGraphics, ALeanOfZeroIsThePlainRectangleAndANegativeOneLeansTheOtherWay) {
  const engine::Rect r{-50, -20, 100, 40};
  const engine::Color c{1, 0, 0, 1};
  engine::ui::UiMesh plain, flat, right, left;
  UILeanedRect::Lean(flat, r, 0, c);
  UILeanedRect::Lean(right, r, 45, c);
  UILeanedRect::Lean(left, r, -45, c);
  ASSERT_EQ(flat.vertices.size(), 4u);
  // Two triangles share the diagonal between corners 0 and 2.
  EXPECT_EQ(flat.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
  // The order is bottom left, top left, top right, bottom right; the vertex numbers in the lean
  // checks below rely on it.
  const engine::Vec2 corners[] = {{-50, -20}, {-50, 20}, {50, 20}, {50, -20}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(flat.vertices[i].position.x, corners[i].x) << i;
    EXPECT_FLOAT_EQ(flat.vertices[i].position.y, corners[i].y) << i;
  }
  // tan 45 x 40: the top left moves 40 right and the bottom right 40 left, and the other way.
  EXPECT_NEAR(right.vertices[1].position.x, -10, 1e-3);
  EXPECT_NEAR(right.vertices[3].position.x, 10, 1e-3);
  // With -45 the signs swap: -50 - 40 = -90 at the top left and 50 + 40 = 90 at the bottom right.
  EXPECT_NEAR(left.vertices[1].position.x, -90, 1e-3);
  EXPECT_NEAR(left.vertices[3].position.x, 90, 1e-3);
}

}  // namespace
