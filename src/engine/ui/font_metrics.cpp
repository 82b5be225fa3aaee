/*
 * Measures characters for text layout, either as a fixed share of the size or by asking the
 * renderer's font, and holds the single instance that labels share.
 */
#include "engine/ui/font_metrics.h"

#include "engine/render/font.h"

namespace engine::ui {

float FixedFontMetrics::Advance(char32_t codepoint, float size, bool bold) const {
  if (codepoint == U'\n') return 0;
  // At size 20 and 0.55 em, a regular character advances 11 pixels and a bold one 12.1.
  return size * advanceEm_ * (bold ? 1.1f : 1.0f);
}

float RenderFontMetrics::Advance(char32_t codepoint, float size, bool bold) const {
  if (codepoint == U'\n') return 0;
  return font_.Advance(static_cast<uint32_t>(codepoint), size, bold);
}
float RenderFontMetrics::Ascent(float size) const { return font_.Ascent(size); }
float RenderFontMetrics::LineHeight(float size) const { return font_.LineHeight(size); }

namespace {
std::unique_ptr<FontMetrics>& Slot() {
  static std::unique_ptr<FontMetrics> slot;
  return slot;
}
}  // namespace

const FontMetrics& FontMetrics::Default() {
  auto& slot = Slot();
  // Built on first use, and again after SetDefault(nullptr). SetDefault destroys the old instance,
  // so don't hold the returned reference across it.
  if (!slot) slot = std::make_unique<RenderFontMetrics>(Font::Default());
  return *slot;
}

void FontMetrics::SetDefault(std::unique_ptr<FontMetrics> metrics) { Slot() = std::move(metrics); }

}  // namespace engine::ui
