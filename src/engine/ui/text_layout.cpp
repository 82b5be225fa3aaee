/*
 * Lays out a string in three passes over shared member buffers. Parse decodes UTF-8, takes out
 * tags and fills the shown text, the glyphs and the style table; BreakLines groups glyph indices
 * into lines; Build then places the visible lines and cuts them into runs. Each pass reads what
 * the one before it left, so their order is fixed. A new Build overwrites the buffers but keeps
 * their capacity, and runs hold byte offsets into the shown text, so they are valid only until
 * then.
 */
#include "engine/ui/text_layout.h"

#include <cmath>

#include "engine/ui/font_metrics.h"

namespace engine::ui {

// Needs i < s.size(), as the first byte is read unchecked. Every path advances i by at least one,
// so decoding loops end.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  // The lead byte's high bits give the number of continuation bytes; a stray continuation byte
  // gives -1.
  int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. E2 82 AC
  // starts as 0x2, then becomes 0x82 and 0x20AC.
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) {
      // Skipping one byte keeps a good character after a cut-off sequence: C3 41 gives U+FFFD,
      // then 'A'.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Smallest code point for each length, to reject overlong forms: C0 80 decodes to 0, below 0x80.
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E9 becomes C3 A9: the top bits 3 go into the lead byte, the low six bits 0x29 into the
    // next.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

size_t CountCodepoints(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    DecodeUtf8(s, i);
    ++n;
  }
  return n;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool TagColor(std::string_view v, Color& out) {
  if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return false;
  float c[4] = {0, 0, 0, 1};
  // Three or four digit pairs; with three, alpha keeps its 1. "80" gives 128 / 255, about 0.5.
  for (size_t k = 0; k < (v.size() - 1) / 2; ++k) {
    int hi = HexDigit(v[1 + 2 * k]), lo = HexDigit(v[2 + 2 * k]);
    if (hi < 0 || lo < 0) return false;
    c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}
}  // namespace

uint16_t LabelLayout::StyleIndex(bool bold, const Color& c) {
  for (size_t i = 0; i < styles_.size(); ++i)
    if (styles_[i].bold == bold && styles_[i].color == c) return static_cast<uint16_t>(i);
  styles_.push_back({bold, c});
  return static_cast<uint16_t>(styles_.size() - 1);
}

void LabelLayout::Parse(std::string_view src, const LabelSettings& s, const FontMetrics& m) {
  display_.clear();
  glyphs_.clear();
  styles_.clear();
  stack_.clear();
  bool bold = s.bold;
  Color color = s.color;
  // Replays the open tags from the label's own style, so tags may close in any order: in
  // <b><color=#FF0000>x</b>y the y stays red but is no longer bold. A tag's alpha is scaled by the
  // label's, 0.5 and 0.5 giving 0.25.
  auto restyle = [&] {
    bold = s.bold;
    color = s.color;
    for (const Open& o : stack_) {
      if (o.bold) bold = true;
      else color = {o.color.r, o.color.g, o.color.b, o.color.a * s.color.a};
    }
  };
  // Removes the innermost open tag of the kind; false when there is none.
  auto close = [&](bool boldTag) {
    for (size_t k = stack_.size(); k-- > 0;)
      if (stack_[k].bold == boldTag) {
        stack_.erase(stack_.begin() + static_cast<long>(k));
        return true;
      }
    return false;
  };
  size_t i = 0;
  while (i < src.size()) {
    if (s.richText && src[i] == '<') {
      std::string_view rest = src.substr(i);
      size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        std::string_view tag = rest.substr(0, end + 1);
        bool handled = false;
        Color c;
        if (tag == "<b>") {
          stack_.push_back({true, {}});
          handled = true;
        } else if (tag == "</b>") {
          handled = close(true);
        } else if (tag == "</color>") {
          handled = close(false);
        } else if (tag.starts_with("<color=") && TagColor(tag.substr(7, tag.size() - 8), c)) {
          stack_.push_back({false, c});
          handled = true;
        }
        // An unhandled tag falls through with only its '<' taken as a glyph, so in "<x<b>" the
        // inner <b> still works.
        if (handled) {
          restyle();
          i += tag.size();
          continue;
        }
      }
    }
    size_t start = i;
    char32_t cp = DecodeUtf8(src, i);
    Glyph g;
    g.cp = cp;
    g.offset = static_cast<uint32_t>(display_.size());
    // A broken byte is written as the three bytes of U+FFFD, keeping the shown text valid UTF-8. A
    // real U+FFFD in the source takes three bytes there and is copied as it is.
    if (cp == 0xFFFD && i - start == 1 && static_cast<unsigned char>(src[start]) >= 0x80) AppendUtf8(display_, cp);
    else display_.append(src.substr(start, i - start));
    g.bytes = static_cast<uint8_t>(display_.size() - g.offset);
    g.style = StyleIndex(bold, color);
    g.advance = m.Advance(cp, s.fontSize, bold);
    glyphs_.push_back(g);
  }
  // Even an empty text gets one style entry.
  if (styles_.empty()) StyleIndex(bold, color);
}

void LabelLayout::BreakLines(const LabelSettings& s, float maxWidth) {
  lines_.clear();
  const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  const uint32_t n = static_cast<uint32_t>(glyphs_.size());
  const float slack = 0.01f;  // rounding: a line measured exactly at the width still fits
  // Trailing spaces stay in the line's range but not in its width, so they do not shift centred or
  // right-aligned text.
  auto push = [&](uint32_t first, uint32_t end) {
    uint32_t last = end;
    while (last > first && glyphs_[last - 1].cp == U' ') --last;
    float w = 0;
    for (uint32_t k = first; k < last; ++k) w += glyphs_[k].advance;
    lines_.push_back({first, end, w});
  };
  preferredWidth_ = 0;
  // Width of the text since the last line break as if never wrapped; preferredWidth_ is the
  // largest of these, whatever maxWidth is.
  float paragraph = 0;
  uint32_t start = 0;
  float x = 0;
  int64_t lastSpace = -1;
  for (uint32_t i = 0; i < n; ++i) {
    const Glyph& g = glyphs_[i];
    if (g.cp == U'\n') {
      push(start, i);
      start = i + 1;
      x = 0;
      lastSpace = -1;
      preferredWidth_ = std::max(preferredWidth_, paragraph);
      paragraph = 0;
      continue;
    }
    paragraph += g.advance;
    // A space never starts a new line itself; it may hang past the edge.
    if (wrap && g.cp == U' ') {
      lastSpace = i;
      x += g.advance;
      continue;
    }
    // i > start leaves at least one glyph on each line, so even a width of 0 makes progress.
    if (wrap && x + g.advance > maxWidth + slack && i > start) {
      if (lastSpace >= static_cast<int64_t>(start)) {
        // The space at the break belongs to neither line. With advances of 10 and a width of 40,
        // "aaa bbb" breaks at the first b into glyphs 0 to 2 and 4 to 6.
        push(start, static_cast<uint32_t>(lastSpace));
        start = static_cast<uint32_t>(lastSpace) + 1;
        x = 0;
        for (uint32_t k = start; k < i; ++k) x += glyphs_[k].advance;
      }
      // A word longer than the line is broken where it reaches the edge.
      if (x + g.advance > maxWidth + slack && i > start) {
        push(start, i);
        start = i;
        x = 0;
      }
      lastSpace = -1;
    }
    x += g.advance;
  }
  // A text ending in a line break gets an empty last line here, while an empty text has no lines.
  if (n > 0) push(start, n);
  preferredWidth_ = std::max(preferredWidth_, paragraph);
}

void LabelLayout::Build(std::string_view source, const LabelSettings& s, const Rect& rect, const FontMetrics& m) {
  // A label's first layout makes room for a short text at once.
  if (glyphs_.capacity() == 0) {
    display_.reserve(kShortTextRoom);
    glyphs_.reserve(kShortTextRoom);
    lines_.reserve(2);
    runs_.reserve(4);
    styles_.reserve(2);
  }
  runs_.clear();
  Parse(source, s, m);
  BreakLines(s, rect.width);

  const float size = s.fontSize;
  const float ascent = m.Ascent(size);
  const float lineHeight = m.LineHeight(size) * s.lineSpacing;
  lineCount_ = static_cast<int>(lines_.size());
  visibleLines_ = lineCount_;
  preferredHeight_ = static_cast<float>(lineCount_) * lineHeight;
  if (s.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
    // The half unit forgives a slightly short rectangle: height 29.6 with lines of 15 shows 2
    // lines, not 1.
    int fit = static_cast<int>(std::floor((rect.height + 0.5f) / lineHeight));
    visibleLines_ = std::clamp(fit, 0, lineCount_);
  }
  const float block = static_cast<float>(visibleLines_) * lineHeight;
  const int anchor = static_cast<int>(s.alignment);
  // Relies on TextAnchor listing its rows in order, three to a row: MiddleRight is 5, so row 1 and
  // column 2.
  const int row = anchor / 3, column = anchor % 3;
  float top = rect.yMax();
  // y grows upwards. For a rectangle from 0 to 100 and a block of 30, the top is 65 in the middle
  // row and 30 in the lower one.
  if (row == 1) top = rect.yMax() - (rect.height - block) * 0.5f;
  else if (row == 2) top = rect.y + block;

  for (int li = 0; li < visibleLines_; ++li) {
    const Line& line = lines_[static_cast<size_t>(li)];
    float x = rect.x;
    if (column == 1) x = rect.x + (rect.width - line.width) * 0.5f;
    else if (column == 2) x = rect.xMax() - line.width;
    const float baseline = top - static_cast<float>(li) * lineHeight - ascent;
    uint32_t k = line.first;
    while (k < line.end) {
      uint16_t style = glyphs_[k].style;
      TextRun run;
      run.offset = glyphs_[k].offset;
      run.style = style;
      run.line = static_cast<uint16_t>(li);
      run.origin = {x, baseline};
      // A line's glyphs lie next to each other in display_, where tags were never written, so one
      // offset and length cover the run.
      while (k < line.end && glyphs_[k].style == style) {
        run.width += glyphs_[k].advance;
        run.length += glyphs_[k].bytes;
        ++k;
      }
      x += run.width;
      runs_.push_back(run);
    }
  }
}

// Runs exist only for visible lines, so a truncated or unknown line gives an empty string.
std::string LabelLayout::LineText(int line) const {
  std::string out;
  for (const TextRun& r : runs_)
    if (r.line == line) out.append(RunText(r));
  return out;
}

}  // namespace engine::ui
