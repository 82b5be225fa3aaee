/*
 * Checks how label text becomes styled runs on placed lines. A test passes source text, settings,
 * a box and font metrics to Build, then reads back the displayed text, the runs with their styles,
 * and the line counts or sizes. Fixed-width metrics let expected positions be worked out by hand;
 * the last test measures with the default metrics instead. Build can be called again on the same
 * layout, and the later checks then see just the newer text.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/font_metrics.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Each character 10 wide at size 20; ascent 16, lines 23 apart.
const FixedFontMetrics kMetrics(0.5f);

// Size 20 gives the round numbers the expectations use. Other fields keep their defaults, and the
// tests lean on these: rich text on, wrapping on, lines that do not fit dropped.
LabelSettings Settings(TextAnchor a = TextAnchor::UpperLeft) {
  LabelSettings s;
  s.fontSize = 20;
  s.alignment = a;
  return s;
}

// Collects just the visible lines, so a caller that wants the whole text needs a box tall enough
// to hold it.
std::vector<std::string> Lines(const LabelLayout& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.visibleLineCount(); ++i) out.push_back(l.LineText(i));
  return out;
}

TEST(LabelLayout, RichTextTagsStyleRunsAndAreHidden) {
  LabelLayout l;
  LabelSettings s = Settings();
  s.color = {1, 1, 1, 0.5f};
  l.Build("<b>Hi</b> <color=#FF0000>red</color>", s, {0, 0, 500, 100}, kMetrics);
  EXPECT_EQ(l.displayText(), "Hi red");
  // The space lies outside both tag pairs, so it forms a run of its own between the bold and the
  // red one.
  ASSERT_EQ(l.runs().size(), 3u);
  EXPECT_EQ(l.RunText(l.runs()[0]), "Hi");
  EXPECT_TRUE(l.styles()[l.runs()[0].style].bold);
  EXPECT_EQ(l.RunText(l.runs()[1]), " ");
  EXPECT_FALSE(l.styles()[l.runs()[1].style].bold);
  EXPECT_EQ(l.RunText(l.runs()[2]), "red");
  // The tag's colour, faded with the label.
  EXPECT_EQ(l.styles()[l.runs()[2].style].color, Color(1, 0, 0, 0.5f));
  // Bold measures wider in the fixed metrics; runs follow each other along the baseline.
  EXPECT_FLOAT_EQ(l.runs()[1].origin.x, l.runs()[0].width);
}

TEST(LabelLayout, RichTextOffShowsTagsAsTyped) {
  LabelLayout l;
  LabelSettings s = Settings();
  s.richText = false;
  const char* src = "<b>Hi</b> <color=#FF0000>red</color>";
  // The 36 characters typed take 360 of the 2000 width, so wrapping cannot split the single run
  // expected below.
  l.Build(src, s, {0, 0, 2000, 100}, kMetrics);
  EXPECT_EQ(l.displayText(), src);
  ASSERT_EQ(l.runs().size(), 1u);
  EXPECT_FALSE(l.styles()[0].bold);
}

TEST(LabelLayout, UnknownMalformedAndUnmatchedTagsAreLiteral) {
  struct Case {
    const char* source;
    const char* shown;
  } cases[] = {
      {"<i>x</i>", "<i>x</i>"},
      {"a</b>b", "a</b>b"},
      {"<color=#12345>x</color>", "<color=#12345>x</color>"},  // five digits
      {"<color=#GG0000>x", "<color=#GG0000>x"},
      {"1 < 2", "1 < 2"},
      {"<b>open", "open"},  // an open tag simply runs to the end
      {"<color=#00FF0080>half</color>", "half"},
      {"<b><color=#0000FF>both</color></b>!", "both!"},
  };
  for (const Case& c : cases) {
    LabelLayout l;
    l.Build(c.source, Settings(), {0, 0, 2000, 100}, kMetrics);
    EXPECT_EQ(l.displayText(), c.shown) << c.source;
  }
  LabelLayout nested;
  nested.Build("<b><color=#0000FF>both</color></b>!", Settings(), {0, 0, 2000, 100}, kMetrics);
  // Both tags cover the same text and so give one run carrying both styles; the "!" after them
  // returns to the plain style.
  ASSERT_EQ(nested.runs().size(), 2u);
  const RunStyle& inner = nested.styles()[nested.runs()[0].style];
  EXPECT_TRUE(inner.bold);
  EXPECT_EQ(inner.color, Color(0, 0, 1, 1));
  EXPECT_FALSE(nested.styles()[nested.runs()[1].style].bold);
  LabelLayout alpha;
  alpha.Build("<color=#00FF0080>half</color>", Settings(), {0, 0, 2000, 100}, kMetrics);
  // The last two of eight digits are the alpha: 0x80 is 128, about 0.502 of full.
  EXPECT_NEAR(alpha.styles()[alpha.runs()[0].style].color.a, 128.0f / 255, 1e-6f);
}

TEST(LabelLayout, WrapsAtSpacesBreaksLongWordsAndKeepsLineBreaks) {
  LabelLayout l;
  // "hello world" needs 110, so the line breaks at the space, which is dropped; "world foo" takes
  // 90 and fits.
  l.Build("hello world foo", Settings(), {0, 0, 100, 500}, kMetrics);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"hello", "world foo"}));
  // With no space to break at, the word is cut after ten characters. Their width of exactly 100
  // still counts as fitting.
  l.Build("abcdefghijklmn", Settings(), {0, 0, 100, 500}, kMetrics);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"abcdefghij", "klmn"}));
  l.Build("one\ntwo\n\nfour", Settings(), {0, 0, 1000, 500}, kMetrics);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"one", "two", "", "four"}));
  LabelSettings overflow = Settings();
  overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
  l.Build("hello world foo", overflow, {0, 0, 100, 500}, kMetrics);
  EXPECT_EQ(l.lineCount(), 1);
  EXPECT_FLOAT_EQ(l.preferredWidth(), 150);
}

TEST(LabelLayout, TruncateDropsLinesThatDoNotFitOverflowKeepsThem) {
  LabelLayout l;
  LabelSettings s = Settings();
  l.Build("a\nb\nc", s, {0, 0, 100, 50}, kMetrics);  // 23 per line: two fit in 50
  EXPECT_EQ(l.lineCount(), 3);
  EXPECT_EQ(l.visibleLineCount(), 2);
  // A dropped line leaves no run behind, though lineCount still includes it.
  EXPECT_EQ(l.runs().size(), 2u);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  l.Build("a\nb\nc", s, {0, 0, 100, 50}, kMetrics);
  EXPECT_EQ(l.visibleLineCount(), 3);
  EXPECT_FLOAT_EQ(l.preferredHeight(), 69);
}

TEST(LabelLayout, AlignmentPlacesTheBlock) {
  // The y axis points up: the top edge is at 25 and the bottom at -25. "ab" is 20 wide, so x is
  // -50, -10 or 50 - 20 = 30. In the middle case the spare height of 50 - 23 is halved to 13.5
  // above the block.
  const Rect r{-50, -25, 100, 50};
  struct Case {
    TextAnchor anchor;
    float x, baseline;
  } cases[] = {
      // block 23 high, baseline an ascent (16) below its top
      {TextAnchor::UpperLeft, -50, 25 - 16},
      {TextAnchor::MiddleCenter, -10, 25 - 13.5f - 16},
      {TextAnchor::LowerRight, 30, -25 + 23 - 16},
  };
  for (const Case& c : cases) {
    LabelLayout l;
    l.Build("ab", Settings(c.anchor), r, kMetrics);
    ASSERT_EQ(l.runs().size(), 1u);
    EXPECT_FLOAT_EQ(l.runs()[0].origin.x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(l.runs()[0].origin.y, c.baseline) << static_cast<int>(c.anchor);
  }
}

TEST(LabelLayout, Utf8IsMeasuredByCodePointAndBrokenBytesAreReplaced) {
  LabelLayout l;
  l.Build("\xC3\xA9t\xC3\xA9", Settings(), {0, 0, 1000, 100}, kMetrics);  // "été"
  EXPECT_FLOAT_EQ(l.runs()[0].width, 30);
  // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
  // one.
  l.Build("a\xFF" "b", Settings(), {0, 0, 1000, 100}, kMetrics);
  EXPECT_EQ(l.displayText(), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(CountCodepoints("\xE2\x82\xAC" "x"), 2u);
}

TEST(LabelLayout, DefaultMetricsReadTheRenderersFont) {
  // Clears a default set elsewhere, such as the fixed metrics, under which "W" and "i" would be
  // equally wide.
  FontMetrics::SetDefault(nullptr);
  const FontMetrics& m = FontMetrics::Default();
  EXPECT_GT(m.Advance(U'W', 20, false), m.Advance(U'i', 20, false));
  EXPECT_GT(m.Advance(U'W', 20, true), m.Advance(U'W', 20, false));
  EXPECT_FLOAT_EQ(m.Advance(U'a', 40, false), 2 * m.Advance(U'a', 20, false));
  EXPECT_GT(m.LineHeight(20), m.Ascent(20));
  // A label measured with them wraps where the drawn glyphs would.
  LabelLayout l;
  LabelSettings s = Settings();
  float word = 0;
  for (char c : std::string("wrap")) word += m.Advance(static_cast<char32_t>(c), 20, false);
  // One and a half words of width hold the first word but not both, so the second has to wrap.
  l.Build("wrap wrap", s, {0, 0, word * 1.5f, 100}, m);
  EXPECT_EQ(l.lineCount(), 2);
}

}  // namespace
