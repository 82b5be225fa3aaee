#pragma once
// Text on a canvas (Text) and text standing in the 3D world (WorldText). Both lay out with the
// shared font metrics and hand the renderer runs of one style each.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

class FontMetrics;

class Text : public Graphic {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  float fontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  bool bold() const { return settings_.bold; }
  void SetBold(bool bold);
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode m);
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float s);
  // Off: tags are shown as typed.
  bool supportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool on);

  // The layout for the current text, settings and rectangle.
  const LabelLayout& layout() const;
  float preferredWidth() const { return layout().preferredWidth(); }
  float preferredHeight() const { return layout().preferredHeight(); }

  void OnPopulateMesh(UiMesh&) const override {}
  void Draw(const DrawContext& ctx) const override;

 private:
  std::string text_;
  LabelSettings settings_;
  mutable LabelLayout layout_;
  mutable bool dirty_ = true;
  mutable Rect laidOutIn_;
  mutable Color laidOutColor_;
  mutable const FontMetrics* laidOutWith_ = nullptr;
};

class WorldText : public Component {
 public:
  WorldText() = default;
  WorldText(const WorldText& other);
  ~WorldText() override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) {
    text_.assign(text);  // in place: a label rewritten every frame keeps its buffer
    dirty_ = true;
  }
  // Height of a line in world units.
  float size() const { return settings_.fontSize; }
  void SetSize(float s) {
    settings_.fontSize = s > 0 ? s : 0;
    dirty_ = true;
  }
  // Where the text block sits about the object's origin.
  TextAnchor anchor() const { return settings_.alignment; }
  void SetAnchor(TextAnchor a) {
    settings_.alignment = a;
    dirty_ = true;
  }
  const Color& color() const { return settings_.color; }
  void SetColor(const Color& c) {
    settings_.color = c;
    dirty_ = true;
  }
  void SetBold(bool b) {
    settings_.bold = b;
    dirty_ = true;
  }
  void SetSupportRichText(bool on) {
    settings_.richText = on;
    dirty_ = true;
  }

  const LabelLayout& layout() const;
  void Draw(UiDrawList& list) const;

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<WorldText*>& enabledTexts();

 private:
  void Unlist();
  std::string text_;
  LabelSettings settings_ = [] {
    LabelSettings s;
    s.fontSize = 1;
    s.alignment = TextAnchor::MiddleCenter;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return s;
  }();
  mutable LabelLayout layout_;
  mutable bool dirty_ = true;
  mutable const FontMetrics* laidOutWith_ = nullptr;
  bool listed_ = false;
};

}  // namespace engine::ui
