// The boot scene's splash on the real boot: the name and the logo are up from the first frame,
// fit a small window, stay for the six seconds and go with the boot scene.
#include <gtest/gtest.h>

#include "boot/MainLoader.h"
#include "content/boot/boot_splash.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {
using game_testing::GameHarness;

// Looks the canvas up anew on each call, because a pointer kept from an earlier frame would say
// nothing about whether the splash is still there.
engine::GameObject* Splash() { return engine::GameObject::Find(content::kSplashCanvas); }

// Touching edges count as inside, so a rectangle fits within itself.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

TEST(BootSplash, ShowsTheNameAndLogoForTheSixSecondsAndGoesWithTheBootScene) {
  GameHarness game("boot_splash");
  // The size is reported before the boot, so the very first layout is already made for the small
  // window.
  engine::Screen::ReportSize(800, 600);
  game.Boot();
  game.Frame();
  engine::GameObject* splash = Splash();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->activeInHierarchy());

  engine::GameObject* title = engine::GameObject::Find("SplashTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::ui::Text>()->text(), "<b>KALVERO</b>");
  engine::GameObject* logoObject = engine::GameObject::Find("SplashLogo");
  ASSERT_NE(logoObject, nullptr);
  auto* logo = logoObject->GetComponent<engine::ui::RawImage>();
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(logo->texture(), nullptr);

  // Both sit on the screen, the logo above the name, even in a small window.
  const engine::Rect screen{0, 0, 800, 600};
  const engine::Rect logoRect = logoObject->GetComponent<engine::ui::RectTransform>()->worldRect();
  const engine::Rect titleRect = title->GetComponent<engine::ui::RectTransform>()->worldRect();
  EXPECT_TRUE(Inside(logoRect, screen));
  EXPECT_TRUE(Inside(titleRect, screen));
  // y grows upwards here: the logo's lower edge must be at or above the name's upper edge.
  EXPECT_GE(logoRect.y, titleRect.yMax());

  // Stopping 0.1 s early keeps the last checked frame on the near side of the scene change,
  // whatever the rounding of the frame times.
  while (engine::Time::time() < MainLoader::kSplashSeconds - 0.1) {
    game.Frame();
    ASSERT_EQ(game.ActiveScene(), "boot");
  }
  EXPECT_NE(Splash(), nullptr) << "still up just before the six seconds are over";
  ASSERT_TRUE(game.WaitForScene("main_menu", 2));
  EXPECT_EQ(Splash(), nullptr) << "the menu replaces it";
}

TEST(BootSplash, TheLogoIsARoundBadgeWithARoadUnderASunset) {
  auto logo = content::MakeSplashLogo(128);
  ASSERT_EQ(logo->width(), 128);
  // This corner lies about 89 pixels from the middle, well beyond the 64 pixel radius a round
  // badge can have at this size.
  EXPECT_EQ(logo->GetPixel32(1, 1).a, 0) << "nothing outside the badge";
  EXPECT_EQ(logo->GetPixel32(127, 127).a, 0);
  // Rows count from the bottom, so y = 100 is sky and y = 20 is road.
  const engine::Color sky = logo->GetPixel(64, 100), road = logo->GetPixel(50, 20), field = logo->GetPixel(20, 50);
  EXPECT_FLOAT_EQ(sky.a, 1);
  EXPECT_GT(sky.r, sky.b) << "a warm sky above the horizon";
  EXPECT_LT(road.r + road.g + road.b, field.r + field.g + field.b + 0.3f) << "dark asphalt";
  EXPECT_GT(field.g, field.r) << "fields beside the road";
}

}  // namespace
