#pragma once
// Glyph metrics for laying out interface text. One process-wide instance serves every label; the
// renderer draws runs with the same font files, so measured and drawn widths agree.
//
// Sizes are pixel heights: at size s the font's ascent minus descent spans s pixels.
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Horizontal advance of one character at pixel size `size`.
  virtual float Advance(char32_t codepoint, float size, bool bold) const = 0;
  // Above the baseline (positive) and below it (negative), at pixel size `size`.
  virtual float Ascent(float size) const = 0;
  virtual float Descent(float size) const = 0;
  virtual float LineGap(float size) const = 0;
  float LineHeight(float size) const { return Ascent(size) - Descent(size) + LineGap(size); }

  // The metrics labels use. The first call loads the default font (DejaVu Sans from the font
  // folder); a missing or unreadable font logs once and falls back to fixed-width metrics.
  static const FontMetrics& Default();
  static void SetDefault(std::unique_ptr<FontMetrics> metrics);
};

// Fixed-width stand-in: every character advances `advanceEm` of the size.
class FixedFontMetrics : public FontMetrics {
 public:
  explicit FixedFontMetrics(float advanceEm = 0.55f) : advanceEm_(advanceEm) {}
  float Advance(char32_t codepoint, float size, bool bold) const override;
  float Ascent(float size) const override { return size * 0.8f; }
  float Descent(float size) const override { return -size * 0.2f; }
  float LineGap(float size) const override { return size * 0.15f; }

 private:
  float advanceEm_;
};

// Metrics read from TrueType files with stb_truetype: a regular and a bold face.
class TrueTypeMetrics : public FontMetrics {
 public:
  // Null (with a log line) when a file is missing or is not a font. An empty bold path uses the
  // regular face for bold too.
  static std::unique_ptr<TrueTypeMetrics> Load(const std::string& regularPath, const std::string& boldPath);
  ~TrueTypeMetrics() override;

  float Advance(char32_t codepoint, float size, bool bold) const override;
  float Ascent(float size) const override;
  float Descent(float size) const override;
  float LineGap(float size) const override;

 private:
  struct Face;
  TrueTypeMetrics() = default;
  std::unique_ptr<Face> regular_, bold_;
};

// Where the game's fonts live, and the two faces the interface uses.
std::string FontDirectory();
std::string DefaultFontPath(bool bold);

}  // namespace engine::ui
