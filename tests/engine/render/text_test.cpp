// Text layout with the DejaVu fonts: measuring, wrapping, alignment, bold and tags.
#include <gtest/gtest.h>

#include "engine/render/canvas2d.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

using namespace engine;

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = &Font::Default();
    // A skip in SetUp also keeps the test body from running, so the tests below can use the font
    // without checking it again.
    if (!font->valid()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  }
  Font* font = nullptr;
};

TEST_F(TextTest, WidthGrowsWithTheTextAndScalesWithSize) {
  TextStyle s;
  s.size = 20;
  Vec2 a = font->Measure("Kal", s), b = font->Measure("Kalvero", s);
  EXPECT_GT(a.x, 0);
  EXPECT_GT(b.x, a.x);
  EXPECT_NEAR(a.y, font->LineHeight(20), 1e-3);
  s.size = 40;
  EXPECT_NEAR(font->Measure("Kalvero", s).x, 2 * b.x, 0.5f);
  // Empty text measures zero in both directions, not one line's height.
  EXPECT_EQ(font->Measure("", s), Vec2(0));
}

TEST_F(TextTest, BoldIsWiderAndTheTagMeansTheSame) {
  TextStyle s;
  s.size = 24;
  float regular = font->Measure("DRIFT", s).x;
  TextStyle bold = s;
  bold.bold = true;
  float boldWidth = font->Measure("DRIFT", bold).x;
  EXPECT_GT(boldWidth, regular);
  TextStyle rich = s;
  rich.richText = true;
  // The tags take no width themselves, and what stands between them measures as if the whole style
  // were bold.
  EXPECT_NEAR(font->Measure("<b>DRIFT</b>", rich).x, boldWidth, 1e-3);
  // Without rich text the tags are just characters.
  EXPECT_GT(font->Measure("<b>DRIFT</b>", s).x, boldWidth);
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapAtSpaces) {
  TextStyle s;
  s.size = 16;
  TextLayout out;
  font->Layout("one\ntwo", s, {0, 0, 1000, 100}, out);
  EXPECT_EQ(out.lineCount, 2);
  font->Layout("a\n\nb\n", s, {0, 0, 1000, 100}, out);
  // Three newlines make four lines: a, an empty one, b, and another empty one after the final
  // newline.
  EXPECT_EQ(out.lineCount, 4);

  const char* text = "the road goes on without end";
  float oneWord = font->Measure("without", s).x;
  // The box is as wide as "without" plus 2, so lines can break at spaces without splitting that
  // word. With wrap off, the same narrow box gives a single line that may run past its edge.
  font->Layout(text, s, {0, 0, oneWord + 2, 400}, out);
  EXPECT_GE(out.lineCount, 4);
  EXPECT_LE(out.size.x, oneWord + 2);
  s.wrap = false;
  font->Layout(text, s, {0, 0, oneWord + 2, 400}, out);
  EXPECT_EQ(out.lineCount, 1);
}

TEST_F(TextTest, AWordLongerThanTheBoxBreaksInsideIt) {
  TextStyle s;
  s.size = 16;
  TextLayout out;
  float w = font->Measure("WWW", s).x;
  font->Layout("WWWWWWWWW", s, {0, 0, w + 1, 400}, out);
  // Three letters fit on a line and the spare unit is too narrow for a fourth, so nine letters
  // make 3 lines. Nine quads show that no glyph is lost or doubled at a break.
  EXPECT_EQ(out.lineCount, 3);
  EXPECT_EQ(out.quads.size(), 9u);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
  TextStyle s;
  s.size = 20;
  const Rect box{100, 50, 400, 200};
  TextLayout left, centre, right, bottom;
  font->Layout("score", s, box, left);
  s.align = HorizontalAlign::Center;
  font->Layout("score", s, box, centre);
  s.align = HorizontalAlign::Right;
  font->Layout("score", s, box, right);
  // The horizontal alignment is still Right here, so this layout differs from the previous one
  // only in height.
  s.verticalAlign = VerticalAlign::Bottom;
  font->Layout("score", s, box, bottom);
  ASSERT_FALSE(left.quads.empty());
  float width = left.size.x;
  EXPECT_NEAR(left.quads.front().rect.x, box.x, 3);
  // Centring moves the line by half of the free width and right alignment by all of it. Taking the
  // difference from the left layout cancels the gap between the box edge and the first glyph's own
  // rectangle.
  EXPECT_NEAR(centre.quads.front().rect.x - left.quads.front().rect.x, (box.width - width) / 2, 0.01f);
  EXPECT_NEAR(right.quads.front().rect.x - left.quads.front().rect.x, box.width - width, 0.01f);
  // Top alignment keeps glyphs under the top edge; bottom alignment lifts them near the bottom.
  for (const GlyphQuad& q : left.quads) EXPECT_LE(q.rect.yMax(), box.yMax() + 0.5f);
  // Larger y is higher: the box's lower edge is at 50, so a line at the bottom has its first glyph
  // start below 50 + 20 = 70.
  EXPECT_LT(bottom.quads.front().rect.y, box.y + s.size);
}

TEST_F(TextTest, ColourTagsTintTheirGlyphsAndNest) {
  TextStyle s;
  s.richText = true;
  s.color = colors::kWhite;
  TextLayout out;
  font->Layout("a<color=#ff0000>b<color=blue>c</color>d</color>e", s, {0, 0, 500, 50}, out);
  // Five letters give five quads, so the tags leave no glyphs behind. Closing a colour returns to
  // the one around it, not to the style's: d is red again after the blue c, and e is white.
  ASSERT_EQ(out.quads.size(), 5u);
  EXPECT_EQ(out.quads[0].color, colors::kWhite);
  EXPECT_EQ(out.quads[1].color, colors::kRed);
  EXPECT_EQ(out.quads[2].color, colors::kBlue);
  EXPECT_EQ(out.quads[3].color, colors::kRed);
  EXPECT_EQ(out.quads[4].color, colors::kWhite);
  // An unknown colour keeps the tag as text.
  font->Layout("<color=nope>x", s, {0, 0, 500, 50}, out);
  // The x alone would be one quad; more than one means the tag's characters were laid out too.
  EXPECT_GT(out.quads.size(), 1u);
}

TEST_F(TextTest, GlyphsComeFromTheAtlas) {
  TextStyle s;
  TextLayout out;
  font->Layout("Zoo", s, {0, 0, 500, 50}, out);
  ASSERT_EQ(out.quads.size(), 3u);
  for (const GlyphQuad& q : out.quads) {
    EXPECT_GT(q.uvMax.x, q.uvMin.x);
    EXPECT_GT(q.uvMax.y, q.uvMin.y);
  }
  // The atlas holds something where the glyph is.
  const GlyphQuad& z = out.quads[0];
  // The middle of the glyph's texture rectangle, scaled by the atlas size, gives a pixel position.
  // That one pixel might miss the stroke, so the loop counts the solid pixels in the 7 by 7 block
  // around it.
  int cx = static_cast<int>((z.uvMin.x + z.uvMax.x) * 0.5f * font->atlas()->width());
  int cy = static_cast<int>((z.uvMin.y + z.uvMax.y) * 0.5f * font->atlas()->height());
  int inside = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) inside += font->atlas()->GetPixel32(cx + dx, cy + dy).a > 128;
  EXPECT_GT(inside, 0);
  Canvas2D canvas;
  canvas.DrawText(out, *font);
  ASSERT_EQ(canvas.batches().size(), 1u);
  EXPECT_EQ(canvas.batches()[0].mode, UiMode::Text);
  // Three glyphs with two triangles each make 3 * 6 = 18 indices, all in one batch.
  EXPECT_EQ(canvas.batches()[0].indexCount, 18u);
}

TEST(Utf8, DecodesAndReplacesBadBytes) {
  // The literal is split before the b because a hex escape takes every hex digit that follows, and
  // b is one.
  std::string s = "a\xc5\x82\xe2\x82\xac\xff" "b";  // a, ł, €, a stray byte, b
  size_t i = 0;
  EXPECT_EQ(NextCodepoint(s, i), 'a');
  EXPECT_EQ(NextCodepoint(s, i), 0x142u);
  EXPECT_EQ(NextCodepoint(s, i), 0x20ACu);
  // The stray byte is replaced and consumed alone, so the next call still finds the b.
  EXPECT_EQ(NextCodepoint(s, i), 0xFFFDu);
  EXPECT_EQ(NextCodepoint(s, i), 'b');
  EXPECT_EQ(i, s.size());
  std::string cut = "\xe2\x82";  // cut short
  i = 0;
  // These are the first two bytes of the three-byte euro sign used above; the missing third must
  // give the replacement character, not a read past the end.
  EXPECT_EQ(NextCodepoint(cut, i), 0xFFFDu);
}

TEST(FontFiles, AMissingFileGivesNothing) {
  // Failure to load is a null pointer here, so a caller has to test the result before using it.
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf", "/nonexistent/bold.ttf"), nullptr);
}
