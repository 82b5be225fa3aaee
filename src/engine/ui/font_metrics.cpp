#include "engine/ui/font_metrics.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

// stb_truetype's implementation is compiled once, with the renderer's (render/stb_impl.cpp): a
// second copy here clashes with it in any program that links both.
#include <stb_truetype.h>

#include "engine/core/log.h"

namespace engine::ui {

float FixedFontMetrics::Advance(char32_t codepoint, float size, bool bold) const {
  if (codepoint == U'\n') return 0;
  return size * advanceEm_ * (bold ? 1.08f : 1.0f);
}

struct TrueTypeMetrics::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float unitScale = 0;  // scale for a pixel height of 1
  int ascent = 0, descent = 0, lineGap = 0;
  std::array<float, 256> latin{};  // advances at pixel height 1 for the first 256 code points

  bool Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data.empty()) return false;
    int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) return false;
    unitScale = stbtt_ScaleForPixelHeight(&info, 1.0f);
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    for (int c = 0; c < 256; ++c) latin[c] = Measure(static_cast<char32_t>(c));
    return true;
  }
  float Measure(char32_t cp) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &advance, &bearing);
    return static_cast<float>(advance) * unitScale;
  }
  float Advance(char32_t cp, float size) const {
    if (cp == U'\n') return 0;
    return (cp < 256 ? latin[cp] : Measure(cp)) * size;
  }
};

TrueTypeMetrics::~TrueTypeMetrics() = default;

std::unique_ptr<TrueTypeMetrics> TrueTypeMetrics::Load(const std::string& regularPath, const std::string& boldPath) {
  std::unique_ptr<TrueTypeMetrics> m(new TrueTypeMetrics());
  m->regular_ = std::make_unique<Face>();
  if (!m->regular_->Open(regularPath)) {
    Log::Warning("ui: cannot read font '", regularPath, "'");
    return nullptr;
  }
  if (!boldPath.empty()) {
    m->bold_ = std::make_unique<Face>();
    if (!m->bold_->Open(boldPath)) {
      Log::Warning("ui: cannot read bold font '", boldPath, "'; bold text uses the regular face");
      m->bold_.reset();
    }
  }
  return m;
}

float TrueTypeMetrics::Advance(char32_t codepoint, float size, bool bold) const {
  const Face& f = bold && bold_ ? *bold_ : *regular_;
  return f.Advance(codepoint, size);
}
// Line metrics come from the regular face so that bold words do not shift the baseline.
float TrueTypeMetrics::Ascent(float size) const { return regular_->ascent * regular_->unitScale * size; }
float TrueTypeMetrics::Descent(float size) const { return regular_->descent * regular_->unitScale * size; }
float TrueTypeMetrics::LineGap(float size) const { return regular_->lineGap * regular_->unitScale * size; }

std::string FontDirectory() {
  if (const char* env = std::getenv("KALVERO_FONT_DIR"); env && *env) return env;
#ifdef KALVERO_FONT_DIR
  return KALVERO_FONT_DIR;
#else
  return "/usr/share/fonts/truetype/dejavu";
#endif
}

std::string DefaultFontPath(bool bold) {
  return FontDirectory() + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

namespace {
std::unique_ptr<FontMetrics>& DefaultSlot() {
  static std::unique_ptr<FontMetrics> slot;
  return slot;
}
}  // namespace

const FontMetrics& FontMetrics::Default() {
  auto& slot = DefaultSlot();
  if (!slot) {
    auto loaded = TrueTypeMetrics::Load(DefaultFontPath(false), DefaultFontPath(true));
    if (loaded) {
      slot = std::move(loaded);
    } else {
      Log::Warning("ui: no interface font found; text is measured with fixed-width metrics");
      slot = std::make_unique<FixedFontMetrics>();
    }
  }
  return *slot;
}

void FontMetrics::SetDefault(std::unique_ptr<FontMetrics> metrics) { DefaultSlot() = std::move(metrics); }

}  // namespace engine::ui
