#pragma once
// Lays out a label's text inside a rectangle: rich-text tags, line breaks, word wrap, alignment
// and vertical truncation. The result is a list of runs, each a stretch of one line in one style,
// placed by its baseline origin; the renderer draws each run with the same font metrics.
//
// Rich text (when enabled): <b>...</b> switches to the bold face, <color=#RRGGBB>...</color> or
// <color=#RRGGBBAA> changes the colour; tags nest. Anything else that looks like a tag, and a
// closing tag without its opening, is shown as typed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_types.h"

namespace engine::ui {

class FontMetrics;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// Horizontal: wrap at the rectangle's width, or let lines run on.
enum class HorizontalWrapMode { Wrap, Overflow };
// Vertical: drop lines that do not fit, or let them run past the rectangle.
enum class VerticalWrapMode { Truncate, Overflow };

struct LabelSettings {
  float fontSize = 14;
  bool bold = false;  // the label's own style; <b> adds bold to a plain label
  Color color = colors::kWhite;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool richText = true;
};

struct RunStyle {
  bool bold = false;
  Color color = colors::kWhite;
};

struct TextRun {
  uint32_t offset = 0;  // into displayText(), in bytes
  uint32_t length = 0;
  uint16_t style = 0;   // index into styles()
  uint16_t line = 0;
  Vec2 origin{0};       // left end of the baseline, in the rectangle's space
  float width = 0;
};

// Room a text's buffers take at its first layout: a count or a name that changes while driving
// (distances, scores, rivals' names) then does not grow them step by step.
inline constexpr size_t kShortTextRoom = 32;

class LabelLayout {
 public:
  void Build(std::string_view source, const LabelSettings& settings, const Rect& rect, const FontMetrics& metrics);

  // The text as shown: tags removed when rich text is on.
  const std::string& displayText() const { return display_; }
  std::string_view RunText(const TextRun& run) const { return std::string_view(display_).substr(run.offset, run.length); }
  const std::vector<TextRun>& runs() const { return runs_; }
  const std::vector<RunStyle>& styles() const { return styles_; }
  // Lines laid out, and how many of them are shown after truncation.
  int lineCount() const { return lineCount_; }
  int visibleLineCount() const { return visibleLines_; }
  // The size the text wants: its widest line and the height of all its lines.
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  // The shown text of one visible line, tags removed (for tests and carets).
  std::string LineText(int line) const;

 private:
  struct Glyph {
    char32_t cp;
    uint32_t offset;  // into display_
    uint8_t bytes;
    uint16_t style;
    float advance;
  };
  struct Line {
    uint32_t first, end;  // glyph range, without the line break
    float width;          // without trailing blanks
  };
  void Parse(std::string_view source, const LabelSettings& s, const FontMetrics& m);
  void BreakLines(const LabelSettings& s, float maxWidth);
  uint16_t StyleIndex(bool bold, const Color& c);

  std::string display_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  std::vector<TextRun> runs_;
  std::vector<RunStyle> styles_;
  struct Open {
    bool bold;  // a <b> (else a <color>)
    Color color;
  };
  std::vector<Open> stack_;
  int lineCount_ = 0;
  int visibleLines_ = 0;
  float preferredWidth_ = 0;
  float preferredHeight_ = 0;
};

// One code point from UTF-8 at `i`, advancing `i`; a broken sequence gives U+FFFD and one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i);
// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
size_t CountCodepoints(std::string_view s);

}  // namespace engine::ui
