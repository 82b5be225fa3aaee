// Pixel textures: PNG round trips, turning by 90 degrees, sampling, generated patterns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include "engine/render/texture.h"

using namespace engine;

TEST(Texture2D, PngRoundTripKeepsPixelsAndRowsFromTheBottom) {
  Texture2D t(3, 2);
  t.SetPixel32(0, 0, {255, 0, 0, 255});   // lower left
  t.SetPixel32(2, 1, {0, 0, 255, 128});   // upper right
  // Four different channel values would expose a swapped channel, which the purer colours could
  // hide.
  t.SetPixel32(1, 1, {10, 20, 30, 40});
  auto back = Texture2D::DecodePNG(t.EncodeToPNG());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->width(), 3);
  ASSERT_EQ(back->height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back->GetPixel32(x, y), t.GetPixel32(x, y)) << x << "," << y;
  // RGB drops alpha: reads back opaque.
  auto rgb = Texture2D::DecodePNG(t.EncodeToPNG(true));
  ASSERT_NE(rgb, nullptr);
  // The colour channels stay as they were, while the alpha of 128 comes back as 255.
  EXPECT_EQ(rgb->GetPixel32(2, 1), (Color32{0, 0, 255, 255}));
}

TEST(Texture2D, WritesAndLoadsFilesAndRefusesWhatIsNotAPicture) {
  // The process id keeps test runs that happen at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("kalvero_texture_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  auto tex = Texture2D::Checker(colors::kBlack, colors::kWhite, 8, 2);
  std::string path = (dir / "sub" / "shot.png").string();  // missing folders are made
  ASSERT_TRUE(tex->WritePNG(path));
  auto loaded = Texture2D::LoadPNG(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetPixel32(5, 1), tex->GetPixel32(5, 1));
  EXPECT_EQ(Texture2D::LoadPNG((dir / "missing.png").string()), nullptr);
  // This file exists but does not decode, and it gives the same null result as the missing one.
  std::ofstream((dir / "junk.png").string()) << "not a png";
  EXPECT_EQ(Texture2D::LoadPNG((dir / "junk.png").string()), nullptr);
  std::filesystem::remove_all(dir);
}

TEST(Texture2D, TurningClockwiseMovesTheTopEdgeToTheRight) {
  // W = 3, H = 2: pixel (x, y) goes to (y, W - 1 - x) clockwise, (H - 1 - y, x) otherwise.
  Texture2D t(3, 2);
  // Each pixel stores its own coordinates as its colour, so any pixel that lands in the wrong
  // place shows up.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) t.SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
  auto cw = t.Rotated90(true);
  auto ccw = t.Rotated90(false);
  ASSERT_EQ(cw->width(), 2);
  ASSERT_EQ(cw->height(), 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // For example, the top left pixel (0, 1) goes to (1, 2), the top right of the 2 by 3 result,
      // when turned clockwise, and to (0, 0), the lower left, when turned the other way.
      EXPECT_EQ(cw->GetPixel32(y, 2 - x), t.GetPixel32(x, y));
      EXPECT_EQ(ccw->GetPixel32(1 - y, x), t.GetPixel32(x, y));
    }
  // A landscape screen stored as portrait.
  Texture2D screen(1920, 1080);
  auto portrait = screen.Rotated90(true);
  EXPECT_EQ(portrait->width(), 1080);
  EXPECT_EQ(portrait->height(), 1920);
}

TEST(Texture2D, OutOfRangeWritesAreIgnoredAndReadsClamp) {
  Texture2D t(2, 2);
  t.SetPixel32(-1, 0, {1, 1, 1, 1});
  t.SetPixel32(2, 0, {1, 1, 1, 1});
  t.SetPixel32(1, 1, {9, 9, 9, 9});
  // A new texture starts as transparent black. Had the write at x = 2 wrapped round, it would have
  // landed on this pixel.
  EXPECT_EQ(t.GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
  // Both coordinates clamp to 1, the last column and row, so the read gives the pixel set just
  // above.
  EXPECT_EQ(t.GetPixel32(50, 50), (Color32{9, 9, 9, 9}));
  Texture2D tiny(0, -3);  // a bad size still makes a usable texture
  EXPECT_EQ(tiny.width(), 1);
  EXPECT_EQ(tiny.height(), 1);
}

TEST(Texture2D, SamplingWrapsOrClamps) {
  auto g = Texture2D::Gradient(colors::kBlack, colors::kWhite, 4, true);  // clamped
  // Repeating would make u = -1 and u = 2 read the same spot. Clamping sends them to opposite
  // ends, black and white.
  EXPECT_NEAR(g->Sample(-1, 0.5f).r, 0, 1e-6);
  EXPECT_NEAR(g->Sample(2, 0.5f).r, 1, 1e-6);
  EXPECT_NEAR(g->Sample(0.5f, 0.5f).r, 0.5f, 0.01f);
  Texture2D t(2, 1);
  t.SetPixel(0, 0, colors::kBlack);
  t.SetPixel(1, 0, colors::kWhite);
  t.SetFilterMode(FilterMode::Point);
  // Repeat: u = 1.25 reads like 0.25, the middle of the black pixel.
  EXPECT_NEAR(t.Sample(1.25f, 0.5f).r, t.Sample(0.25f, 0.5f).r, 1e-6);
}

TEST(Texture2D, GeneratedPatternsAreDeterministic) {
  auto a = Texture2D::Noise(colors::kBlack, colors::kWhite, 32, 4, 9);
  auto b = Texture2D::Noise(colors::kBlack, colors::kWhite, 32, 4, 9);
  auto c = Texture2D::Noise(colors::kBlack, colors::kWhite, 32, 4, 10);
  // Only the last argument differs between the three: 9 twice gives identical pixels, and 10 has
  // to change at least one of them.
  EXPECT_TRUE(std::equal(a->pixels().begin(), a->pixels().end(), b->pixels().begin()));
  EXPECT_FALSE(std::equal(a->pixels().begin(), a->pixels().end(), c->pixels().begin()));
  auto solid = Texture2D::Solid({0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(solid->GetPixel32(3, 3), ToColor32({0.2f, 0.4f, 0.6f, 1}));
}

TEST(Color, HexColoursParseOrLeaveTheValue) {
  Color c(0.5f);
  EXPECT_TRUE(ParseHexColor("#ff8000", c));
  // Hex 80 is 128, and six digits without an alpha pair give full opacity.
  EXPECT_EQ(ToColor32(c), (Color32{255, 128, 0, 255}));
  // The leading # is optional, and the last two of eight digits are the alpha.
  EXPECT_TRUE(ParseHexColor("00000080", c));
  EXPECT_EQ(ToColor32(c).a, 128);
  Color before = c;
  EXPECT_FALSE(ParseHexColor("#12345", c));
  EXPECT_FALSE(ParseHexColor("#gg0000", c));
  EXPECT_FALSE(ParseHexColor(nullptr, c));
  // A wrong length, a digit that is not hex and a null pointer all leave the colour from the last
  // good parse, so a caller can put its default in first.
  EXPECT_EQ(c, before);
}
