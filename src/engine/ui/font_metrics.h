#pragma once
// Glyph metrics for laying out interface text. One process-wide instance serves every label. By
// default it reads the renderer's font, so measured widths and drawn glyphs agree; tests put a
// fixed-width stand-in in its place.
//
// Sizes are pixels per em, as the renderer's font takes them.
#include <memory>

namespace engine {
class Font;
}

namespace engine::ui {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Horizontal advance of one character at size `size`.
  virtual float Advance(char32_t codepoint, float size, bool bold) const = 0;
  // Baseline below the top of a line.
  virtual float Ascent(float size) const = 0;
  // Distance from one baseline to the next.
  virtual float LineHeight(float size) const = 0;

  // The metrics labels use: the renderer's default font unless set.
  static const FontMetrics& Default();
  // Null goes back to the renderer's font.
  static void SetDefault(std::unique_ptr<FontMetrics> metrics);
};

// Fixed-width stand-in: every character advances `advanceEm` of the size; ascent 0.8 em, lines
// 1.15 em apart.
class FixedFontMetrics : public FontMetrics {
 public:
  explicit FixedFontMetrics(float advanceEm = 0.55f) : advanceEm_(advanceEm) {}
  float Advance(char32_t codepoint, float size, bool bold) const override;
  float Ascent(float size) const override { return size * 0.8f; }
  float LineHeight(float size) const override { return size * 1.15f; }

 private:
  float advanceEm_;
};

// The renderer's font (regular and bold faces).
class RenderFontMetrics : public FontMetrics {
 public:
  explicit RenderFontMetrics(Font& font) : font_(font) {}
  float Advance(char32_t codepoint, float size, bool bold) const override;
  float Ascent(float size) const override;
  float LineHeight(float size) const override;

 private:
  Font& font_;
};

}  // namespace engine::ui
