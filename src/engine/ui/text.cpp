/*
 * Turns label text and settings into styled runs and passes them to a draw list, for canvas labels
 * and for text in the world. Setters store a value and mark the layout dirty; layout() rebuilds it
 * when next asked, so several changes between two draws cost one rebuild. The cached layout and
 * the inputs it was built from are mutable, because drawing is const.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Text::Text() { color_ = {50.0f / 255, 50.0f / 255, 50.0f / 255, 1}; }

void Text::SetText(std::string_view text) {
  // Setting the same text again keeps the cached layout.
  if (text == text_) return;
  text_.assign(text);  // in place: a label whose text changes keeps its buffer
  dirty_ = true;
}
void Text::SetFontSize(float size) {
  settings_.fontSize = std::isfinite(size) && size > 0 ? size : 0;
  dirty_ = true;
}
void Text::SetBold(bool bold) {
  settings_.bold = bold;
  dirty_ = true;
}
void Text::SetAlignment(TextAnchor a) {
  settings_.alignment = a;
  dirty_ = true;
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  settings_.horizontalOverflow = m;
  dirty_ = true;
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  settings_.verticalOverflow = m;
  dirty_ = true;
}
void Text::SetLineSpacing(float s) {
  settings_.lineSpacing = std::isfinite(s) && s > 0 ? s : 1;
  dirty_ = true;
}
void Text::SetSupportRichText(bool on) {
  settings_.richText = on;
  dirty_ = true;
}

const LabelLayout& Text::layout() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  const FontMetrics& metrics = FontMetrics::Default();
  // dirty_ covers only the text and settings_. The rectangle, colour and metrics can change
  // without a setter here, so they are compared with those of the last build.
  if (dirty_ || r != laidOutIn_ || color_ != laidOutColor_ || laidOutWith_ != &metrics) {
    LabelSettings s = settings_;
    s.color = color_;
    layout_.Build(text_, s, r, metrics);
    laidOutIn_ = r;
    laidOutColor_ = color_;
    laidOutWith_ = &metrics;
    dirty_ = false;
  }
  return layout_;
}

void Text::Draw(const DrawContext& ctx) const {
  if (!ctx.list || !rectTransform()) return;
  const LabelLayout& l = layout();
  const Mat4& m = transform().localToWorldMatrix();
  // Runs are drawn upright at the scale of the canvas; the vertical scale sets the size.
  const float scale = std::abs(transform().lossyScale().y);
  for (const TextRun& run : l.runs()) {
    const RunStyle& style = l.styles()[run.style];
    // Tint and canvas alpha are applied while drawing and not stored in the layout, so a press or
    // a fade needs no new layout.
    Color c = style.color * stateTint_;
    c.a *= ctx.alpha;
    Vec4 origin = m * Vec4(run.origin, 0, 1);
    ctx.list->AddText(l.RunText(run), settings_.fontSize * scale, style.bold, c, Vec2(origin), ctx.clip);
  }
}

// ---- WorldText ----

namespace {
std::vector<WorldText*>& ListedTexts() {
  static std::vector<WorldText*> texts;
  return texts;
}
}  // namespace

// The layout cache and listed_ start fresh, so the copy lays itself out on first use and enters
// the list through its own OnEnable.
WorldText::WorldText(const WorldText& other)
    : Component(other), text_(other.text_), settings_(other.settings_) {}

WorldText::~WorldText() { Unlist(); }

const std::vector<WorldText*>& WorldText::enabledTexts() { return ListedTexts(); }

void WorldText::OnEnable() {
  if (listed_) return;
  ListedTexts().push_back(this);
  listed_ = true;
}
void WorldText::OnDisable() { Unlist(); }
void WorldText::Unlist() {
  if (!listed_) return;
  auto& l = ListedTexts();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  listed_ = false;
}

const LabelLayout& WorldText::layout() const {
  const FontMetrics& metrics = FontMetrics::Default();
  if (dirty_ || laidOutWith_ != &metrics) {
    // An empty rectangle makes the anchor work about the origin: centred, two lines of height 1
    // run from 1 down to -1. This relies on both overflow modes being Overflow, since wrapping or
    // truncating to zero size would break up or drop the text.
    layout_.Build(text_, settings_, Rect{}, metrics);
    laidOutWith_ = &metrics;
    dirty_ = false;
  }
  return layout_;
}

void WorldText::Draw(UiDrawList& list) const {
  const LabelLayout& l = layout();
  const Mat4& m = transform().localToWorldMatrix();
  for (const TextRun& run : l.runs()) {
    const RunStyle& style = l.styles()[run.style];
    // Takes the whole matrix with an unscaled size and local origin, where Text::Draw passes a
    // transformed point and a scaled size.
    list.AddWorldText(m, l.RunText(run), settings_.fontSize, style.bold, style.color, run.origin);
  }
}

}  // namespace engine::ui
