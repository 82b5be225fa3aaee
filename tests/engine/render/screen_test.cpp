// Screen facts, the overlay canvas and the colour curves of the post pass.
#include <gtest/gtest.h>

#include "engine/render/canvas2d.h"
#include "engine/render/post_process.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

using namespace engine;

class ScreenTest : public ::testing::Test {
 protected:
  // Screen is used through static calls, so its state outlives a test. Resetting on both sides
  // keeps a size or DPI set here from reaching the next test.
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, DefaultsAndTheSafeAreaIsTheWholeWindowUnlessSet) {
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_FLOAT_EQ(Screen::dpi(), 96);
  Screen::ReportSize(1920, 1080);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1920, 1080}));
  Screen::SetSafeAreaOverride(Rect{88, 0, 1832, 1080});
  EXPECT_EQ(Screen::safeArea(), (Rect{88, 0, 1832, 1080}));
  Screen::SetSafeAreaOverride(std::nullopt);
  EXPECT_EQ(Screen::safeArea().x, 0);
  // A report of 0 leaves the default of 96 in place, while 141 below replaces it.
  Screen::ReportDpi(0);  // unknown
  EXPECT_FLOAT_EQ(Screen::dpi(), 96);
  Screen::ReportDpi(141);
  EXPECT_FLOAT_EQ(Screen::dpi(), 141);
}

TEST_F(ScreenTest, ResolutionRequestsGoToTheWindowOrAreRecorded) {
  struct Host : ScreenHost {
    // vsync starts at -1, so the 1 checked later can only have come from a call to the host.
    int w = 0, h = 0, vsync = -1;
    bool full = false;
    void RequestResolution(int width, int height, bool fullscreen) override {
      w = width;
      h = height;
      full = fullscreen;
    }
    void RequestFullScreen(bool f) override { full = f; }
    void RequestVSync(int c) override { vsync = c; }
  } host;
  Screen::SetResolution(50, 2000, true);  // headless: recorded, small sides raised
  // The width of 50 comes back as 64, while 2000 is above the minimum and passes through
  // unchanged.
  EXPECT_EQ(Screen::width(), 64);
  EXPECT_EQ(Screen::height(), 2000);
  EXPECT_TRUE(Screen::fullScreen());
  Screen::SetHost(&host);
  Screen::SetResolution(800, 600, false);
  Screen::SetVSyncCount(1);
  EXPECT_EQ(host.w, 800);
  EXPECT_EQ(host.h, 600);
  EXPECT_EQ(host.vsync, 1);
  EXPECT_EQ(Screen::width(), 64);  // until the window reports its new size
  // The host lives on this test's stack, so Screen has to drop its pointer before the function
  // returns.
  Screen::SetHost(nullptr);
}

TEST(Canvas2D, BatchesJoinUntilTextureModeOrClipChange) {
  Canvas2D c;
  auto tex = Texture2D::White();
  c.DrawQuad({0, 0, 10, 10}, colors::kRed);
  c.DrawQuad({10, 0, 10, 10}, colors::kBlue);
  // A white texture is still a different texture from none, so this quad cannot join the first
  // two.
  c.DrawQuad({20, 0, 10, 10}, colors::kWhite, tex.get());
  c.SetClip({0, 0, 50, 50});
  c.DrawQuad({30, 0, 10, 10}, colors::kWhite, tex.get());
  c.ClearClip();
  c.DrawQuad({0, 0, 0, 10}, colors::kWhite);      // empty: nothing
  c.DrawQuad({0, 0, 5, 5}, Color(1, 1, 1, 0));    // invisible: nothing
  // The red and blue quads share batch 0 with 2 * 6 = 12 indices. The textured quad opens batch 1,
  // and the clip opens batch 2 although the texture stays the same. Four drawn quads with 4
  // corners each give 16 vertices; the two skipped ones add none.
  ASSERT_EQ(c.batches().size(), 3u);
  EXPECT_EQ(c.batches()[0].indexCount, 12u);
  EXPECT_EQ(c.batches()[1].texture, tex.get());
  EXPECT_TRUE(c.batches()[2].clip);
  EXPECT_EQ(c.vertices().size(), 16u);
}

TEST(Canvas2D, TrianglesWithBadIndicesAreDropped) {
  Canvas2D c;
  UiVertex v[3] = {{{0, 0}, {0, 0}, colors::kWhite}, {{1, 0}, {1, 0}, colors::kWhite}, {{0, 1}, {0, 1}, colors::kWhite}};
  // Of these eight indices only 0, 1, 2 survive: 7 is past the three vertices, which drops its
  // whole triangle, and the trailing 2, 1 do not make a triangle.
  uint32_t idx[] = {0, 1, 2, 0, 1, 7, 2, 1};
  c.DrawTriangles(v, idx);
  ASSERT_EQ(c.batches().size(), 1u);
  EXPECT_EQ(c.batches()[0].indexCount, 3u);
}

TEST(Canvas2D, FullyTransparentTrianglesAreDroppedAndAFadingOneKept) {
  Canvas2D c;
  const Color clear(1, 1, 1, 0);
  // Triangle 0 and 1: every corner clear (an invisible touch area); triangle 2 fades from one
  // visible corner, so it still changes pixels.
  UiVertex v[4] = {{{0, 0}, {0, 0}, clear}, {{9, 0}, {1, 0}, clear}, {{9, 9}, {1, 1}, clear},
                   {{0, 9}, {0, 1}, colors::kWhite}};
  uint32_t idx[] = {0, 1, 2, 2, 1, 0, 0, 2, 3};
  c.DrawTriangles(v, idx);
  ASSERT_EQ(c.batches().size(), 1u);
  EXPECT_EQ(c.batches()[0].indexCount, 3u);
  // The kept triangle still begins at 0 and ends at 3, so its indices point at the same vertices
  // as in the input.
  EXPECT_EQ(c.indices()[0], 0u);
  EXPECT_EQ(c.indices()[2], 3u);
  // A wholly invisible mesh adds no batch at all, so it does not split the batches around it.
  uint32_t clearOnly[] = {0, 1, 2};
  // Text mode differs from the batch before it, so anything drawn here would have to open a second
  // batch.
  c.DrawTriangles(v, clearOnly, nullptr, UiMode::Text);
  EXPECT_EQ(c.batches().size(), 1u);
}

TEST(ColorCurves, EmptyIsIdentityPointsJoinLinearlyAndClamp) {
  EXPECT_FLOAT_EQ(ColorCurves::Evaluate({}, 0.3f), 0.3f);
  std::vector<Vec2> contrast = {{0.25f, 0}, {0.75f, 1}};
  EXPECT_FLOAT_EQ(ColorCurves::Evaluate(contrast, 0.1f), 0);
  EXPECT_FLOAT_EQ(ColorCurves::Evaluate(contrast, 0.5f), 0.5f);
  // Between the points the result is (0.625 - 0.25) / 0.5 = 0.75. Outside them the nearest end
  // holds: 0.1 gives 0 and 2 gives 1.
  EXPECT_FLOAT_EQ(ColorCurves::Evaluate(contrast, 0.625f), 0.75f);
  EXPECT_FLOAT_EQ(ColorCurves::Evaluate(contrast, 2), 1);
  ColorCurves cc;
  cc.red = {{0, 1}, {1, 1}};  // red always full
  auto lut = cc.Bake();
  // Red is 1 at both ends, so even entry 0 is full. Green and blue have no points and stay the
  // identity, so entry 128 gives 128.
  EXPECT_EQ(lut[0].r, 255);
  EXPECT_EQ(lut[0].g, 0);
  EXPECT_EQ(lut[128].g, 128);
  EXPECT_EQ(lut[255].b, 255);
}
