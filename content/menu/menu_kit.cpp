/*
 * Builds the shared pieces of the menu: hidden panels, leaning headings, pressable buttons,
 * gamepad hints and the confirm-or-cancel dialog. Two animator controllers, each with two states
 * and one Bool parameter, are built on first use and shared by the panels and buttons made here.
 * MenuDialog makes its buttons through MenuButton, so they get the same pressed look. Panels,
 * hints and dialogs start switched off, and whoever uses them switches them on. PadHint and the
 * taker of the hints meet in the one list behind PadHints.
 */
#include "content/menu/menu_kit.h"

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/ButtonAnimationController.h"
#include "menu/UILeanedRect.h"

namespace content::menu {
namespace {
using namespace screens;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::ConditionMode;
using engine::GameObject;
using engine::TweenEase;
using engine::Vec3;

// A panel grows in from a little small and shrinks back as it goes.
const std::shared_ptr<const AnimatorController>& PanelController() {
  // Built once, on the first call, and shared by every panel; the const pointer keeps callers from
  // changing states that other panels are playing.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("menu panel");
    c->AddParameter("opened", AnimatorParameterType::Bool, 0);
    auto closed = std::make_shared<AnimationClip>("closed", 0.3f, false);
    // Each clip starts at the scale where the other ends (1 or 0.94), so a switch after a full run
    // shows no jump.
    closed->Scale("", {{0.0f, Vec3(1)}, {0.3f, Vec3(0.94f, 0.94f, 1)}}, TweenEase::Smooth);
    auto opened = std::make_shared<AnimationClip>("opened", 0.3f, false);
    opened->Scale("", {{0.0f, Vec3(0.94f, 0.94f, 1)}, {0.3f, Vec3(1)}}, TweenEase::Smooth);
    c->AddState("Closed", closed);
    c->AddState("Opened", opened);
    // One Bool drives both ways: true leads to Opened and false back to Closed.
    c->AddTransition("Closed", "Opened").When(*c, "opened", ConditionMode::If);
    c->AddTransition("Opened", "Closed").When(*c, "opened", ConditionMode::IfNot);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

// A pressed button sinks to 92 %.
const std::shared_ptr<const AnimatorController>& PressController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("menu button");
    c->AddParameter("IsOn", AnimatorParameterType::Bool, 0);
    auto up = std::make_shared<AnimationClip>("up", 0.08f, false);
    up->Scale("", {{0.0f, Vec3(0.92f, 0.92f, 1)}, {0.08f, Vec3(1)}});
    auto down = std::make_shared<AnimationClip>("down", 0.08f, false);
    down->Scale("", {{0.0f, Vec3(1)}, {0.08f, Vec3(0.92f, 0.92f, 1)}});
    c->AddState("Up", up);
    c->AddState("Down", down);
    c->AddTransition("Up", "Down").When(*c, "IsOn", ConditionMode::If);
    c->AddTransition("Down", "Up").When(*c, "IsOn", ConditionMode::IfNot);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}
}  // namespace

GameObject* Panel(const std::string& name, engine::Transform* root) {
  GameObject* panel = engine::ui::CreateUiObject(name, root);
  Fill(panel);
  panel->AddComponent<engine::Animator>(PanelController());
  panel->SetActive(false);
  return panel;
}

void Heading(engine::Transform* panel, const std::string& title, float top) {
  GameObject* band = engine::ui::CreateUiObject("Heading", panel);
  Place(band, Anchor::TopRight, 28, top, 420, 56);
  auto* lean = band->AddComponent<UILeanedRect>();
  lean->angle = -14;
  lean->SetColor(kAccent);
  // The band covers 420 by 56 units and would otherwise catch touches meant for a control beneath
  // it.
  lean->SetRaycastTarget(false);
  engine::ui::Text* text = Label("Text", &band->transform(), "<b>" + title + "</b>", 30, Anchor::Center, 0, 0, 360, 56);
  text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text->SetColor(kPanel);
}

engine::ui::Button* MenuButton(std::string_view name, engine::Transform* parent, const std::string& label,
                               const engine::Color& color, Anchor anchor, float x, float y, float w, float h,
                               std::function<void()> onClick) {
  engine::ui::Button* b = Button(std::string(name), parent, label, color, anchor, x, y, w, h, std::move(onClick));
  auto* press = b->gameObject()->AddComponent<ButtonAnimationController>();
  press->anim = b->gameObject()->AddComponent<engine::Animator>(PressController());
  return b;
}

void PadHint(GameObject* button, const std::string& glyph) {
  // Offsets from a corner count inwards, so -8 lets the hint stick out 8 units past the button's
  // top right corner.
  engine::ui::Image* hint = Box("PadHint", &button->transform(), kInk, Anchor::TopRight, -8, -8, 34, 30);
  // A touch on the hint has to reach the button under it.
  hint->SetRaycastTarget(false);
  engine::ui::Text* text = Label("Text", &hint->transform(), "<b>" + glyph + "</b>", 16, Anchor::Center, 0, 0, 30, 30);
  text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text->SetColor(kPanel);
  hint->gameObject()->SetActive(false);
  PadHints().push_back(hint->gameObject());
}

std::vector<engine::Ref<GameObject>>& PadHints() {
  // Grows with each PadHint call until its taker empties it, which the returned reference allows;
  // a Ref whose hint has been destroyed yields null.
  static std::vector<engine::Ref<GameObject>> hints;
  return hints;
}

DialogParts MenuDialog(engine::Transform* root, const DialogContent& words) {
  DialogParts parts;
  parts.box = Dialog(words.name, root, words.width, words.height, &parts.dialog);
  parts.box->GetComponent<engine::ui::Image>()->SetAlpha(1);  // nothing behind reads through
  engine::Transform* box = &parts.box->transform();
  Label("Title", box, "<b>" + words.title + "</b>", 30, Anchor::Top, 0, 22, words.width - 40, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // The 170 units kept off the height hold the title (22 + 44), the buttons (24 + 60) and 20 to
  // spare; a box 300 high leaves 130 for the text.
  parts.text = Label("Text", box, words.text, 20, Anchor::Center, 0, -6, words.width - 60, words.height - 170);
  parts.text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  parts.text->SetColor(kDim);
  engine::Ref<GameObject> dialog = parts.dialog;
  // Two buttons have their centres 110 to either side; at 190 wide, each ends 15 from the middle,
  // a gap of 30. A lone cancel button is centred. The confirm button only runs its callback and
  // leaves the dialog shown.
  const bool twoButtons = !words.confirmLabel.empty();
  if (twoButtons)
    MenuButton(words.confirmName, box, words.confirmLabel, kGo, Anchor::Bottom, 110, 24, 190, 60, words.onConfirm);
  // Copied out, since `words` is a reference that may be gone long before the button is pressed.
  auto onCancel = words.onCancel;
  MenuButton(words.cancelName, box, words.cancelLabel, kNeutral, Anchor::Bottom, twoButtons ? -110 : 0, 24, 190, 60,
             [dialog, onCancel] {
               // Hidden before the callback runs, so a callback that shows the dialog again is not
               // undone.
               if (GameObject* d = dialog.Get()) d->SetActive(false);
               if (onCancel) onCancel();
             });
  parts.dialog->SetActive(false);
  return parts;
}

}  // namespace content::menu
