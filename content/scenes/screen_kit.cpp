/*
 * Builds the basic widgets of a canvas screen (labels, colored boxes, buttons and dialogs) on top
 * of the engine's UI factory. Each builder creates its object under the given parent, then hands
 * it to Place for a fixed-size rectangle or to Fill for a stretched one. No state is kept between
 * calls.
 */
#include "content/scenes/screen_kit.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace content::screens {
using engine::Vec2;

void Place(engine::GameObject* object, Anchor anchor, float x, float y, float w, float h) {
  // The anchor's value is read as a cell of a three-column grid, row by row from the top left, so
  // the enum's order matters. Value 5 gives column 2, row 1: ax = 1, ay = 0.5, and the offset
  // becomes (-x, -y), inwards from the right edge.
  const int i = static_cast<int>(anchor);
  const float ax = static_cast<float>(i % 3) * 0.5f;
  const float ay = 1.0f - static_cast<float>(i / 3) * 0.5f;
  // From a top anchor y counts downwards, from a bottom one upwards; from the middle, downwards.
  engine::ui::RectOf(object)->Configure({ax, ay}, {ax, ay}, {ax, ay}, {ax == 1 ? -x : x, ay > 0 ? -y : y}, {w, h});
}

void Fill(engine::GameObject* object) { engine::ui::RectOf(object)->Stretch(); }

engine::ui::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, float size,
                        Anchor anchor, float x, float y, float w, float h) {
  engine::ui::Text* t = engine::ui::CreateText(name, parent, text, size);
  t->SetColor(kInk);
  // Keeps the text from catching touches meant for a control beneath it.
  t->SetRaycastTarget(false);
  Place(t->gameObject(), anchor, x, y, w, h);
  return t;
}

engine::ui::Image* Box(const std::string& name, engine::Transform* parent, const engine::Color& color, Anchor anchor,
                       float x, float y, float w, float h) {
  engine::ui::Image* b = engine::ui::CreateImage(name, parent, color);
  Place(b->gameObject(), anchor, x, y, w, h);
  return b;
}

engine::ui::Button* Button(const std::string& name, engine::Transform* parent, const std::string& label,
                           const engine::Color& color, Anchor anchor, float x, float y, float w, float h,
                           std::function<void()> onClick) {
  engine::ui::Button* b = engine::ui::CreateButton(name, parent, label);
  Place(b->gameObject(), anchor, x, y, w, h);
  b->GetComponent<engine::ui::Image>()->SetColor(color);
  auto* text = b->GetComponentInChildren<engine::ui::Text>(true);
  text->SetColor(kInk);
  text->SetFontSize(22);
  text->SetBold(true);
  // An empty function is not registered, so a caller may pass none and add listeners later.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

// Returns the inner box, to which content is added; the box is a child of the dimmed backdrop, so
// hiding the whole dialog takes the object handed out through `cover`, which may be null.
engine::GameObject* Dialog(const std::string& name, engine::Transform* parent, float w, float h,
                           engine::GameObject** cover) {
  engine::ui::Image* dim = engine::ui::CreateImage(name, parent, {0, 0, 0, 0.55f});
  Fill(dim->gameObject());
  if (cover) *cover = dim->gameObject();
  engine::ui::Image* box = Box(name + "Box", &dim->transform(), kPanel, Anchor::Center, 0, 0, w, h);
  return box->gameObject();
}

}  // namespace content::screens
