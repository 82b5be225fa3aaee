#pragma once
// Text: TrueType fonts (DejaVu, from KALVERO_FONT_DIR) turned into a signed-distance glyph atlas
// by stb_truetype, so one atlas serves every size. Layout handles sizes, colour, alignment, line
// breaks (explicit "\n" and word wrap), bold, and optionally the tags <b>, </b>,
// <color=#RRGGBB[AA]> or <color=name>, </color>.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/types.h"

namespace engine {

class Texture2D;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 16;  // pixels per em
  Color color = colors::kWhite;
  HorizontalAlign align = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool bold = false;
  bool wrap = true;        // break lines to fit the box width
  bool richText = false;   // read <b> and <color> tags
  float lineSpacing = 1;   // times the font's line height
};

// One glyph to draw: a rectangle in pixels (y up) and its place in the atlas.
struct GlyphQuad {
  Rect rect;
  Vec2 uvMin, uvMax;
  Color color;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  Vec2 size{0};        // width of the widest line, height of all lines
  int lineCount = 0;
  void Clear() {
    quads.clear();
    size = Vec2(0);
    lineCount = 0;
  }
};

class Font {
 public:
  // The regular and bold faces from two TTF files. Null (with a log line) when unreadable.
  static std::shared_ptr<Font> Load(const std::string& regularPath, const std::string& boldPath);
  // DejaVu Sans from KALVERO_FONT_DIR; a font that draws nothing when the files are missing.
  static Font& Default();
  ~Font();

  bool valid() const;
  // Distances in pixels at `size`.
  float LineHeight(float size) const;
  float Ascent(float size) const;
  float Advance(uint32_t codepoint, float size, bool bold = false) const;

  // Size of the text laid out in a box `maxWidth` wide (wrap only when style.wrap and
  // maxWidth > 0).
  Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);
  // Lays out into `box` (pixels, y up): lines from the top (or middle/bottom), aligned, wrapped.
  // Reuses out's storage.
  void Layout(std::string_view text, const TextStyle& style, const Rect& box, TextLayout& out);

  // The glyph atlas (alpha = distance field); the UI shader reads it in text mode.
  const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }
  // Pixels of the distance field's edge softness at the atlas size, for the shader.
  static constexpr float kAtlasGlyphSize = 40;
  static constexpr int kSdfPadding = 5;

 private:
  struct Face;
  struct Glyph {
    float advance = 0;  // at atlas size
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box relative to the pen at atlas size, y up
    Vec2 uvMin{0}, uvMax{0};
    bool hasBitmap = false;
  };
  struct Item {
    uint32_t codepoint;
    Color color;
    bool bold;
    float advance;  // at the layout size, kerning with the next included
  };
  struct Line {
    size_t begin, end;  // items [begin, end), trailing spaces excluded
    float width;
  };
  Font();
  const Glyph& GetGlyph(uint32_t codepoint, bool bold);
  bool Pack(int w, int h, int& x, int& y);
  // Splits into items (tags read when rich) and breaks them into lines.
  void Prepare(std::string_view text, const TextStyle& style, float maxWidth);

  std::unique_ptr<Face> regular_, bold_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture2D> atlas_;
  std::vector<Item> items_;
  std::vector<Line> lines_;
  bool atlasFullLogged_ = false;
  int packX_ = 0, packY_ = 0, packRow_ = 0;
};

// UTF-8 to code points; a bad byte reads as U+FFFD and decoding goes on.
uint32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace engine
