/*
 * Builds controls as small trees of objects whose components are already joined up. CreateUiObject
 * makes an object with a RectTransform, CreateImage and CreateText put a graphic on one, and the
 * control builders nest these, size them and hand the parts to the control component. Children are
 * created in drawing order, back to front, because the layout walk lists a parent before its
 * children and raycasts search that list from its end. Several upper parts therefore stop being
 * raycast targets, so hits pass to what lies beneath.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

GameObject* CreateCanvas(std::string name, int sortingOrder, Vec2 referenceResolution, float match) {
  GameObject* o = GameObject::Create(std::move(name));
  o->AddComponent<RectTransform>();
  // Both sides must be positive: (1920, 0) adds no scaler, and match is then unused.
  if (referenceResolution.x > 0 && referenceResolution.y > 0) {
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = match;
  }
  auto* canvas = o->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  // UpdateLayout fits root canvases again on each pass; this call fits the new one before the
  // first pass, with the scaler already set up.
  canvas->FitToScreen(CurrentScreenSize());
  return o;
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
  GameObject* o = GameObject::Create(std::move(name), parent);
  o->AddComponent<RectTransform>();
  return o;
}

// Null for a null object or one with no RectTransform. The builders use the result unchecked
// because CreateUiObject has just added one.
RectTransform* RectOf(GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

Image* CreateImage(std::string name, Transform* parent, const Color& color) {
  GameObject* o = CreateUiObject(std::move(name), parent);
  auto* image = o->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Text* CreateText(std::string name, Transform* parent, std::string text, float fontSize) {
  GameObject* o = CreateUiObject(std::move(name), parent);
  RectOf(o)->SetSizeDelta({160, 30});
  auto* t = o->AddComponent<Text>();
  t->SetText(std::move(text));
  t->SetFontSize(fontSize);
  return t;
}

Button* CreateButton(std::string name, Transform* parent, std::string label) {
  Image* bg = CreateImage(std::move(name), parent, colors::kWhite);
  // The button shares its background's object, so a hit on the background returns the button's own
  // object.
  GameObject* o = bg->gameObject();
  RectOf(o)->SetSizeDelta({160, 40});
  auto* button = o->AddComponent<Button>();
  button->SetTargetGraphic(bg);
  Text* t = CreateText("Text", &o->transform(), std::move(label), 20);
  RectOf(t->gameObject())->Stretch();
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetRaycastTarget(false);
  return button;
}

Toggle* CreateToggle(std::string name, Transform* parent, std::string label) {
  GameObject* o = CreateUiObject(std::move(name), parent);
  RectOf(o)->SetSizeDelta({160, 30});
  auto* toggle = o->AddComponent<Toggle>();
  Image* box = CreateImage("Background", &o->transform(), colors::kWhite);
  RectOf(box->gameObject())->Configure({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {26, 26});
  Image* mark = CreateImage("Checkmark", &box->transform(), {0.2f, 0.6f, 0.25f, 1});
  // Insets of 5 on each side leave a 16 x 16 mark in the 26 x 26 box.
  RectOf(mark->gameObject())->Stretch(5, 5, 5, 5);
  mark->SetRaycastTarget(false);
  Text* t = CreateText("Label", &o->transform(), std::move(label), 20);
  // The inset of 34 clears the 26-wide box and leaves a gap of 8.
  RectOf(t->gameObject())->Stretch(34, 0, 0, 0);
  t->SetAlignment(TextAnchor::MiddleLeft);  // tapping the label works the toggle too
  toggle->SetTargetGraphic(box);
  // Takes effect at once: SetGraphic calls ShowGraphic, and a new toggle is off, so the mark
  // starts hidden.
  toggle->SetGraphic(mark);
  return toggle;
}

Slider* CreateSlider(std::string name, Transform* parent) {
  GameObject* o = CreateUiObject(std::move(name), parent);
  RectOf(o)->SetSizeDelta({200, 20});
  Image* bg = CreateImage("Background", &o->transform(), {0.75f, 0.75f, 0.75f, 1});
  RectOf(bg->gameObject())->Stretch(0, 5, 0, 5);
  GameObject* fillArea = CreateUiObject("Fill Area", &o->transform());
  RectOf(fillArea)->Stretch(5, 5, 15, 5);
  Image* fill = CreateImage("Fill", &fillArea->transform(), {0.3f, 0.55f, 0.9f, 1});
  RectOf(fill->gameObject())->Configure({0, 0}, {0, 1}, {0.5f, 0.5f}, {5, 0}, {10, 0});
  fill->SetRaycastTarget(false);
  GameObject* handleArea = CreateUiObject("Handle Slide Area", &o->transform());
  // Insets of 10 are half the handle's width of 20: at 200 wide, a handle centred on either end of
  // this area stops flush with the slider's edge.
  RectOf(handleArea)->Stretch(10, 0, 10, 0);
  Image* handle = CreateImage("Handle", &handleArea->transform(), colors::kWhite);
  RectOf(handle->gameObject())->Configure({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
  auto* slider = o->AddComponent<Slider>();
  slider->SetTargetGraphic(handle);
  slider->SetFillRect(RectOf(fill->gameObject()));
  slider->SetHandleRect(RectOf(handle->gameObject()));
  return slider;
}

ScrollView* CreateScrollView(std::string name, Transform* parent) {
  Image* bg = CreateImage(std::move(name), parent, {1, 1, 1, 0.4f});
  GameObject* o = bg->gameObject();
  RectOf(o)->SetSizeDelta({200, 200});
  GameObject* viewport = CreateUiObject("Viewport", &o->transform());
  RectOf(viewport)->Stretch();
  // The mask clips the content for drawing and for hits, but not the backdrop, which sits above it
  // in the tree.
  viewport->AddComponent<RectMask>();
  GameObject* content = CreateUiObject("Content", &viewport->transform());
  // Spans the viewport's width from its top edge; 300 is only a starting height, since the layout
  // below fits its children.
  RectOf(content)->Configure({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 300});
  auto* layout = content->AddComponent<LayoutGroup>();
  layout->axis = Axis::Vertical;
  layout->stretchChildren = true;
  layout->fitContent = true;
  auto* scroll = o->AddComponent<ScrollView>();
  scroll->SetViewport(RectOf(viewport));
  scroll->SetContent(RectOf(content));
  scroll->horizontal = false;
  return scroll;
}

InputField* CreateInputField(std::string name, Transform* parent, std::string placeholder) {
  Image* bg = CreateImage(std::move(name), parent, colors::kWhite);
  GameObject* o = bg->gameObject();
  RectOf(o)->SetSizeDelta({200, 36});
  Text* hint = CreateText("Placeholder", &o->transform(), std::move(placeholder), 20);
  RectOf(hint->gameObject())->Stretch(10, 4, 10, 4);
  hint->SetAlignment(TextAnchor::MiddleLeft);
  hint->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
  hint->SetRaycastTarget(false);
  Text* t = CreateText("Text", &o->transform(), "", 20);
  RectOf(t->gameObject())->Stretch(10, 4, 10, 4);
  t->SetAlignment(TextAnchor::MiddleLeft);
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  t->SetRaycastTarget(false);
  Image* caret = CreateImage("Caret", &t->transform(), {0.1f, 0.1f, 0.1f, 1});
  caret->SetRaycastTarget(false);
  // Visit skips disabled graphics, so the caret is neither drawn nor hit until something enables
  // it.
  caret->SetEnabled(false);
  auto* field = o->AddComponent<InputField>();
  field->SetTargetGraphic(bg);
  field->SetTextComponent(t);
  field->SetPlaceholder(hint);
  field->SetCaret(caret);
  return field;
}

}  // namespace engine::ui
