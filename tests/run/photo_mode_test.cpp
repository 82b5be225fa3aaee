// Photo mode's own rules: the turned picture, the swipe area's edges, the smoothing rates, the
// hidden raw capture, the share request's texts and the gamepad map.
#include <gtest/gtest.h>

#include <ctime>
#include <regex>

#include "engine/core/game_object.h"
#include "support/headless.h"
#include "engine/render/texture.h"
#include "run/CameraRotate.h"
#include "run/PMInputActions.h"
#include "run/PhotoMode.h"

namespace {

TEST(PhotoModeRules, APortraitPictureIsTurnedClockwiseTopEdgeToTheRight) {
  // 3 wide, 2 high, rows from the bottom; each pixel tells its own column and row.
  engine::Texture2D t(3, 2);
  // Red holds the column and green the row, so all six pixels differ and a mirrored or shifted
  // result cannot pass as a turn.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) t.SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
  // Clockwise sends (x, y) to (y, width - 1 - x), so the bottom left pixel (0, 0) lands at (0, 2),
  // the top left. The other way sends it to (height - 1 - y, x), here (1, 0), the bottom right.
  auto cw = PhotoMode::RotateTexture(t, true);
  ASSERT_EQ(cw->width(), 2);
  ASSERT_EQ(cw->height(), 3);
  auto ccw = PhotoMode::RotateTexture(t, false);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(cw->GetPixel32(y, 3 - 1 - x).r, x);
      EXPECT_EQ(cw->GetPixel32(y, 3 - 1 - x).g, y);
      EXPECT_EQ(ccw->GetPixel32(2 - 1 - y, x).r, x);
      EXPECT_EQ(ccw->GetPixel32(2 - 1 - y, x).g, y);
    }
  engine::Texture2D screen(1920, 1080);
  auto turned = PhotoMode::RotateTexture(screen, true);
  EXPECT_EQ(turned->width(), 1080);
  EXPECT_EQ(turned->height(), 1920);
}

TEST(PhotoModeRules, TheSwipeAreaIsStrictlyInsideItsEdges) {
  struct Case {
    float x, y;
    bool inside;
  };
  // The edges are fractions of the screen and do not belong to the area: on a width of 1000, 190
  // is outside and 191 inside, and 710 is outside again.
  const Case cases[] = {
      {640, 360, true},  {0.19f * 1000, 500, false}, {0.191f * 1000, 500, true}, {0.71f * 1000, 500, false},
      {500, 0.17f * 1000, false}, {500, 0.83f * 1000, false}, {500, 0.829f * 1000, true}, {100, 360, false},
  };
  for (const Case& c : cases) {
    // The x value picks the screen: 640 and 100 are measured on 1280 by 720, the others on 1000 by
    // 1000. A new case with either x gets the wide screen too.
    const float w = c.x == 640 || c.x == 100 ? 1280 : 1000, h = c.x == 640 || c.x == 100 ? 720 : 1000;
    EXPECT_EQ(CameraRotate::InSwipeArea({c.x, c.y}, w, h), c.inside) << c.x << "," << c.y;
  }
  // A screen without a size has no swipe area, so the answer is false.
  EXPECT_FALSE(CameraRotate::InSwipeArea({1, 1}, 0, 0));
}

TEST(PhotoModeRules, SpeedingUpAndReversingAreQuickSlowingDownIsGentle) {
  // The first argument is the wanted speed, the second the present one. A larger magnitude or a
  // change of sign gives 5, the rest 1.5; that is why -1 after 4 is quick although it is slower.
  EXPECT_EQ(CameraRotate::SmoothingRate(10, 2), 5);    // faster
  EXPECT_EQ(CameraRotate::SmoothingRate(-10, 2), 5);   // faster the other way
  EXPECT_EQ(CameraRotate::SmoothingRate(1, 4), 1.5f);  // slowing down
  EXPECT_EQ(CameraRotate::SmoothingRate(0, 4), 1.5f);  // the finger held still
  EXPECT_EQ(CameraRotate::SmoothingRate(-1, 4), 5);    // reversing
  EXPECT_EQ(CameraRotate::SmoothingRate(0, -4), 5);    // 0 counts as forwards
}

TEST(PhotoModeRules, TheRawCaptureShowsOnTheFifthCallAndTheModesCycle) {
  testing_support::HeadlessWorld headless;
  engine::GameObject* o = engine::GameObject::Create("PhotoMode");
  auto* pm = o->AddComponent<PhotoMode>();
  engine::GameObject* raw = engine::GameObject::Create("RawShot");
  raw->SetActive(false);
  pm->rawScreenshotButton = raw;
  for (int i = 0; i < 4; ++i) pm->ShowRawButton();
  EXPECT_FALSE(raw->activeSelf());
  pm->ShowRawButton();
  EXPECT_TRUE(raw->activeSelf());
  // A sixth call, made to show that the counter stops at 5.
  pm->ShowRawButton();
  EXPECT_EQ(pm->rawScreenshots, 5) << "no more counting once shown";

  engine::GameObject* rig = engine::GameObject::Create("Pivot");
  auto* cr = rig->AddComponent<CameraRotate>();
  struct Case {
    bool rotateOn, rotateHorizontal, moveOn, moveDis;
    int mode;
  };
  // While rotateOn is set, rotateHorizontal chooses between modes 0 and 1. Without it, moveOn and
  // moveDis together give 2, moveOn alone 3 and moveDis alone 4.
  for (const Case& c : {Case{true, true, true, false, 0}, Case{true, false, false, false, 1},
                        Case{false, false, true, true, 2}, Case{false, true, true, false, 3},
                        Case{false, true, false, true, 4}}) {
    cr->rotateOn = c.rotateOn;
    cr->rotateHorizontal = c.rotateHorizontal;
    cr->moveOn = c.moveOn;
    cr->moveDis = c.moveDis;
    EXPECT_EQ(cr->CurrentMode(), c.mode);
  }
}

TEST(PhotoModeRules, TheShareRequestNamesThePictureByTheLocalTime) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  // Months count from 0, so 11 is December and appears as 12 in the name.
  when.tm_mon = 11;
  when.tm_mday = 30;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 7;
  // A negative value lets mktime work out daylight saving itself. The name is written in local
  // time again, so the expected text holds in any time zone.
  when.tm_isdst = -1;
  EXPECT_EQ(PhotoMode::ShareSubject(std::mktime(&when)), "kalvero_shot_2026-12-30_09-05-07.png");
  PhotoMode pm;
  pm.shareAddress = "https://example.org";
  EXPECT_EQ(pm.ShareText(), "#Kalvero #ZoRazevuv #PhotoMode \nhttps://example.org");
}

TEST(PhotoModeRules, TheGamepadMapHasItsTwelveActionsAndTheSticksPassEveryChange) {
  PMInputActions actions;
  // The checks below read through the map, so an invalid one ends the test here.
  ASSERT_TRUE(actions.valid());
  PMInputActions::PhotoModeActions pm = actions.PhotoMode();
  ASSERT_EQ(pm.Get()->name(), "PhotoMode");
  EXPECT_EQ(pm.RotateHorizontal()->type(), engine::InputActionType::PassThrough);
  EXPECT_EQ(pm.RotateVertical()->binding(0).path, "<Gamepad>/leftStick/y");
  EXPECT_EQ(pm.Shoot()->binding(0).path, "<Gamepad>/buttonSouth");
  EXPECT_EQ(pm.Shoot()->binding(0).interactions, "Press");
  EXPECT_EQ(pm.Blur()->binding(0).path, "<Gamepad>/dpad/up");
  EXPECT_EQ(pm.Grain()->binding(0).path, "<Gamepad>/dpad/down");
  ASSERT_TRUE(actions.GamepadScheme());
  EXPECT_EQ(actions.GamepadScheme()->devices.size(), 1u);
  EXPECT_EQ(actions.actions().size(), 12u);
}

}  // namespace
