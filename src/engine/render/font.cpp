/*
 * Turns text into positioned glyph quads and keeps the glyph images in one atlas texture. Prepare
 * decodes the text, resolves tags and colours, works out advances with kerning and splits lines;
 * Measure then sums up the result, while Layout places it in a box. Layout fetches glyphs through
 * GetGlyph, which draws each one once as a distance field at a fixed size, so that any text size
 * can scale the same image. Prepare's items and lines are members overwritten by the next call, so
 * they must be used before then. A font without a regular face still gives estimated metrics but
 * no quads.
 */
#include "engine/render/font.h"

// stb's implementation, private to this file (static), so other users of stb_truetype in the
// engine keep their own without clashing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <iterator>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
constexpr int kAtlasSize = 1024;
constexpr uint32_t kReplacement = 0xFFFD;

// These may end a wrapped line and are never drawn. A no-break space (0xA0) is not among them, so
// it does not break; a newline is handled apart.
bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Matches exactly, in lower case only, and leaves out untouched when the name is not in the table.
bool NamedColor(std::string_view name, Color& out) {
  struct Named {
    const char* name;
    Color c;
  };
  static const Named table[] = {
      {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},       {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},     {"lime", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},
  };
  for (const Named& n : table)
    if (name == n.name) {
      out = n.c;
      return true;
    }
  return false;
}
}  // namespace

// Decodes one UTF-8 code point and moves i past it. The caller must make sure i is inside the
// string; at least one byte is consumed even on bad input, so a loop over the text comes to an
// end.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t c = byte(i++);
  if (c < 0x80) return c;
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return kReplacement;
  // Keeps the payload bits of the lead byte: 5, 4 or 3 for one, two or three further bytes. For E2
  // 82 AC, cp goes from 2 to 0x82 to 0x20AC, the euro sign.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so decoding resumes with it: C3 followed by 'A' gives a
    // replacement character and then the 'A'.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

struct Font::Face {
  // The font file's bytes. stb_truetype keeps a pointer into them instead of a copy, so they must
  // stay unchanged as long as info is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float ascent = 0, descent = 0, lineGap = 0;  // font units
  float emScale = 0;                            // font units to pixels at one pixel per em
  // Glyph indices and advances of the first code points, looked up once: laying out the interface's
  // labels every frame would otherwise search the font's tables for every letter.
  static constexpr uint32_t kCached = 512;
  // Entries of both arrays are uninitialised until cached is set for them, so read them only after
  // Fill.
  int glyphIndex[kCached];
  int advance[kCached];
  bool cached[kCached] = {};

  int GlyphIndex(uint32_t cp) {
    if (cp >= kCached) return stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    Fill(cp);
    return glyphIndex[cp];
  }
  int Advance(uint32_t cp) {
    if (cp >= kCached) {
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &adv, &lsb);
      return adv;
    }
    Fill(cp);
    return advance[cp];
  }
  // Kerning of pairs of the first code points, looked up on first use (the font's pair tables are
  // searched otherwise).
  static constexpr uint32_t kKerned = 128;
  // Marks a pair not looked up yet; zero cannot, since it is a valid result meaning no kerning.
  static constexpr int kUnknown = std::numeric_limits<int>::min();
  std::vector<int> kern = std::vector<int>(kKerned * kKerned, kUnknown);
  // The table is indexed by row and column: 'A' (65) before 'V' (86) is entry 65 * 128 + 86 =
  // 8406. The order matters, as "VA" is a different entry.
  int Kern(uint32_t a, uint32_t b) {
    if (a >= kKerned || b >= kKerned) return stbtt_GetGlyphKernAdvance(&info, GlyphIndex(a), GlyphIndex(b));
    int& k = kern[a * kKerned + b];
    if (k == kUnknown) k = stbtt_GetGlyphKernAdvance(&info, GlyphIndex(a), GlyphIndex(b));
    return k;
  }
  // Needs cp below kCached; both callers check that first.
  void Fill(uint32_t cp) {
    if (cached[cp]) return;
    glyphIndex[cp] = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    int lsb = 0;
    stbtt_GetGlyphHMetrics(&info, glyphIndex[cp], &advance[cp], &lsb);
    cached[cp] = true;
  }

  static std::unique_ptr<Face> Load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return nullptr;
    auto face = std::make_unique<Face>();
    face->data.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (face->data.size() < 12 || offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) return nullptr;
    int a, d, g;
    stbtt_GetFontVMetrics(&face->info, &a, &d, &g);
    face->ascent = static_cast<float>(a);
    face->descent = static_cast<float>(d);
    face->lineGap = static_cast<float>(g);
    // Scale for a text size of 1, multiplied by the wanted size later. With 2048 units per em, an
    // advance of 1024 at size 16 comes to 8 pixels.
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    return face;
  }
};

Font::Font() {
  atlas_ = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize);
  atlas_->SetName("glyph atlas");
  atlas_->SetWrapMode(WrapMode::Clamp);
  // Transparent white: the distance field goes into alpha.
  for (Color32& p : atlas_->mutablePixels()) p = {255, 255, 255, 0};
}

Font::~Font() = default;

// Only the regular face is required. Without the bold one, bold text is measured and drawn with
// the regular face.
std::shared_ptr<Font> Font::Load(const std::string& regularPath, const std::string& boldPath) {
  auto regular = Face::Load(regularPath);
  if (!regular) {
    Log::Error("cannot read the font '", regularPath, "'");
    return nullptr;
  }
  auto bold = Face::Load(boldPath);
  if (!bold) Log::Warning("cannot read the bold font '", boldPath, "'; bold text uses the regular face");
  std::shared_ptr<Font> font(new Font());
  font->regular_ = std::move(regular);
  font->bold_ = std::move(bold);
  return font;
}

// Loads once, on the first call, and keeps the outcome. After a failure that is a font without
// faces, so callers still get a usable reference but no glyphs, and loading is not tried again.
Font& Font::Default() {
  static std::shared_ptr<Font> font = [] {
    std::string dir = KALVERO_FONT_DIR;
    auto f = Load(dir + "/DejaVuSans.ttf", dir + "/DejaVuSans-Bold.ttf");
    if (!f) {
      Log::Error("no font in '", dir, "' (install fonts-dejavu-core); text will not show");
      f.reset(new Font());
    }
    return f;
  }();
  return *font;
}

bool Font::valid() const { return regular_ != nullptr; }

float Font::LineHeight(float size) const {
  if (!regular_) return size * 1.2f;
  // Descent is negative below the baseline, so subtracting it adds its depth. Ascent 1900, descent
  // -500 and no gap at 2000 units per em give 24 pixels at size 20.
  return (regular_->ascent - regular_->descent + regular_->lineGap) * regular_->emScale * size;
}

float Font::Ascent(float size) const {
  if (!regular_) return size * 0.9f;
  return regular_->ascent * regular_->emScale * size;
}

// The plain advance without kerning, which Prepare adds because it knows the following character.
float Font::Advance(uint32_t codepoint, float size, bool bold) const {
  Face* face = bold && bold_ ? bold_.get() : regular_.get();
  if (!face) return size * 0.5f;
  return static_cast<float>(face->Advance(codepoint)) * face->emScale * size;
}

// Fills the atlas in rows from left to right; a row is as high as its tallest glyph. At packX_ =
// 1000 a glyph 40 wide would reach 1040, past 1024, so a new row begins. The one-texel gap to the
// right and above keeps filtering from picking up a neighbouring glyph.
bool Font::Pack(int w, int h, int& x, int& y) {
  if (packX_ + w > kAtlasSize) {
    packX_ = 0;
    packY_ += packRow_;
    packRow_ = 0;
  }
  if (packY_ + h > kAtlasSize || w > kAtlasSize) return false;
  x = packX_;
  y = packY_;
  packX_ += w + 1;
  packRow_ = std::max(packRow_, h + 1);
  return true;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp, bool bold) {
  const bool useBold = bold && bold_;
  // The bold flag sits above the 32 bits of the code point, so the two faces never share an entry.
  // Without a bold face the flag stays 0, and bold requests reuse the regular glyphs.
  uint64_t key = (static_cast<uint64_t>(useBold) << 32) | cp;
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  const Face* face = useBold ? bold_.get() : regular_.get();
  if (face) {
    int idx = stbtt_FindGlyphIndex(&face->info, static_cast<int>(cp));
    // Index 0 is the font's missing glyph. The replacement character is tried in its place, and if
    // that is absent too, the missing glyph itself is drawn.
    if (idx == 0 && cp != kReplacement) idx = stbtt_FindGlyphIndex(&face->info, static_cast<int>(kReplacement));
    float scale = face->emScale * kAtlasGlyphSize;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&face->info, idx, &adv, &lsb);
    g.advance = static_cast<float>(adv) * scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline lies at value 128, and the value falls by 128 over kSdfPadding pixels: half that
    // distance outside it is 64, and at the full distance 0. The result is null for a glyph
    // without an outline, which then keeps hasBitmap unset.
    unsigned char* sdf = stbtt_GetGlyphSDF(&face->info, scale, idx, kSdfPadding, 128,
                                           128.0f / static_cast<float>(kSdfPadding), &w, &h, &xoff, &yoff);
    if (sdf) {
      int ax = 0, ay = 0;
      if (Pack(w, h, ax, ay)) {
        auto px = atlas_->mutablePixels();
        for (int row = 0; row < h; ++row)  // bitmap rows from the top; atlas rows from the bottom
          for (int col = 0; col < w; ++col)
            px[static_cast<size_t>(ay + h - 1 - row) * kAtlasSize + ax + col].a = sdf[row * w + col];
        atlas_->Apply();
        g.hasBitmap = true;
        g.x0 = static_cast<float>(xoff);
        g.x1 = static_cast<float>(xoff + w);
        // The offset counts downwards from the baseline while glyph boxes count upwards, hence the
        // signs: yoff = -30 and h = 40 give a top of 30 and a bottom of -10.
        g.y1 = static_cast<float>(-yoff);
        g.y0 = static_cast<float>(-(yoff + h));
        g.uvMin = Vec2(static_cast<float>(ax), static_cast<float>(ay)) / static_cast<float>(kAtlasSize);
        g.uvMax = Vec2(static_cast<float>(ax + w), static_cast<float>(ay + h)) / static_cast<float>(kAtlasSize);
      } else if (!atlasFullLogged_) {
        atlasFullLogged_ = true;
        Log::Warning("glyph atlas is full; further new glyphs do not show");
      }
      stbtt_FreeSDF(sdf, nullptr);
    }
  }
  // Glyphs without an image are stored too, so a blank or unplaced one is not rendered again each
  // time it is asked for.
  return glyphs_.emplace(key, g).first->second;
}

void Font::Prepare(std::string_view text, const TextStyle& style, float maxWidth) {
  items_.clear();
  lines_.clear();
  // Tags and colours.
  Color colorStack[8];
  int colorDepth = 0;
  Color color = style.color;
  int boldDepth = 0;
  for (size_t i = 0; i < text.size();) {
    if (style.richText && text[i] == '<') {
      size_t close = text.find('>', i);
      // A '<' with no '>' after it, or with an unknown tag or colour, falls through and is shown
      // as ordinary text.
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "b") ++boldDepth;
        else if (tag == "/b") boldDepth = std::max(0, boldDepth - 1);
        else if (tag.substr(0, 6) == "color=") {
          std::string value(tag.substr(6));
          if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
          Color c;
          if (ParseHexColor(value.c_str(), c) || NamedColor(value, c)) {
            if (colorDepth < 8) colorStack[colorDepth++] = color;
            // The style's alpha multiplies the tag's, so fading a label fades its coloured parts
            // too: 0.5 times 0.5 gives 0.25.
            color = Color(c.r, c.g, c.b, c.a * style.color.a);
          } else {
            known = false;
          }
        } else if (tag == "/color") {
          if (colorDepth > 0) color = colorStack[--colorDepth];
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    uint32_t cp = NextCodepoint(text, i);
    // Dropped so that a CR LF pair makes one line break.
    if (cp == '\r') continue;
    // The advance stays 0 for now, because kerning needs the next character; a newline keeps that
    // 0.
    items_.push_back({cp, color, style.bold || boldDepth > 0, 0});
  }
  for (size_t k = 0; k < items_.size(); ++k) {
    Item& it = items_[k];
    if (it.codepoint == '\n') continue;
    it.advance = Advance(it.codepoint, style.size, it.bold);
    // Kerning is folded into the left character's advance, so the later passes need only add up
    // advances. The face is that of the left character.
    if (k + 1 < items_.size() && regular_) {
      Face* face = it.bold && bold_ ? bold_.get() : regular_.get();
      it.advance += static_cast<float>(face->Kern(it.codepoint, items_[k + 1].codepoint)) * face->emScale * style.size;
    }
  }
  // Lines: explicit breaks always; word wrap when asked and the box has a width.
  const bool wrap = style.wrap && maxWidth > 0;
  const size_t n = items_.size();
  size_t start = 0;
  while (true) {
    float width = 0;
    // The line covers start up to but not including end, and next is where the following line
    // begins; the gap between them is the break character that is left out.
    size_t lastSpace = SIZE_MAX, end = n, next = n;
    bool last = true, wrapped = false;
    for (size_t k = start; k < n; ++k) {
      const Item& it = items_[k];
      if (it.codepoint == '\n') {
        end = k;
        next = k + 1;
        last = false;
        break;
      }
      // Spaces are tested first, so a space may overhang the box without causing a wrap. The wrap
      // test needs k > start, which puts at least one character on each wrapped line and keeps the
      // loop moving even in a very narrow box.
      if (IsSpace(it.codepoint)) {
        lastSpace = k;
      } else if (wrap && k > start && width + it.advance > maxWidth + 0.01f) {
        if (lastSpace != SIZE_MAX && lastSpace > start) {
          // With advances of 10 and a width of 50, "abc def" overflows at 'e'. The last space is
          // item 3, so the line ends at 3 and the next starts at 4 with 'd'.
          end = lastSpace;
          next = lastSpace + 1;
        } else {
          end = k;  // a word longer than the box breaks where it overflows
          next = k;
        }
        last = false;
        wrapped = true;
        break;
      }
      width += it.advance;
    }
    while (end > start && IsSpace(items_[end - 1].codepoint)) --end;  // trailing spaces do not count
    // Added up afresh, because end may now lie before the point the scan reached.
    width = 0;
    for (size_t q = start; q < end; ++q) width += items_[q].advance;
    // Empty lines are stored too: "a\n" gives two lines, the second with width 0.
    lines_.push_back({start, end, width});
    if (last) break;
    // Spaces at the start of a line are skipped only after a wrap; after an explicit break they
    // stay, as indentation.
    if (wrapped)
      while (next < n && IsSpace(items_[next].codepoint)) ++next;
    start = next;
  }
}

Vec2 Font::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
  if (text.empty()) return Vec2(0);
  Prepare(text, style, maxWidth);
  float w = 0;
  for (const Line& l : lines_) w = std::max(w, l.width);
  // The line spacing counts for the last line too, matching the total height used in Layout.
  return {w, LineHeight(style.size) * style.lineSpacing * static_cast<float>(lines_.size())};
}

void Font::Layout(std::string_view text, const TextStyle& style, const Rect& box, TextLayout& out) {
  out.Clear();
  if (text.empty()) return;
  Prepare(text, style, box.width);
  const float lineStep = LineHeight(style.size) * style.lineSpacing;
  const float total = lineStep * static_cast<float>(lines_.size());
  // The y axis points up, so lines are placed downwards from top. For a box from 0 to 100 and a
  // total of 40, Middle gives 70, leaving 30 free on both sides.
  float top = box.yMax();
  if (style.verticalAlign == VerticalAlign::Middle) top = box.y + box.height * 0.5f + total * 0.5f;
  else if (style.verticalAlign == VerticalAlign::Bottom) top = box.y + total;
  // Scales glyph boxes from the size they were drawn at in the atlas to the size wanted here.
  const float k = style.size / kAtlasGlyphSize;
  float widest = 0;
  for (size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    widest = std::max(widest, line.width);
    float x = box.x;
    if (style.align == HorizontalAlign::Center) x = box.x + (box.width - line.width) * 0.5f;
    else if (style.align == HorizontalAlign::Right) x = box.xMax() - line.width;
    // With top 70, a step of 20 and an ascent of 15, the first baseline is at 55 and the second at
    // 35.
    const float baseline = top - lineStep * static_cast<float>(li) - Ascent(style.size);
    for (size_t q = line.begin; q < line.end; ++q) {
      const Item& it = items_[q];
      if (!IsSpace(it.codepoint) && valid()) {
        const Glyph& g = GetGlyph(it.codepoint, it.bold);
        if (g.hasBitmap)
          out.quads.push_back({{x + g.x0 * k, baseline + g.y0 * k, (g.x1 - g.x0) * k, (g.y1 - g.y0) * k},
                               g.uvMin, g.uvMax, it.color});
      }
      // Moves on for spaces and for glyphs without an image as well, so a missing glyph leaves its
      // gap and the rest of the line keeps its place.
      x += it.advance;
    }
  }
  // The extent of the text, not of the box; Measure gives the same for equal text, style and
  // width.
  out.size = {widest, total};
  out.lineCount = static_cast<int>(lines_.size());
}

}  // namespace engine
