/*
 * Turns a control's interaction flags into one tint on its target graphic. The pointer and
 * selection handlers change the pressed and selected flags, then call RefreshVisual, which tints
 * by whatever state currentState ranks highest. Enabling and disabling also keep a shared list of
 * enabled controls, which enabledSelectables hands out by reference. FindSelectable only looks up
 * a linked neighbour and leaves selecting it to the caller.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {
std::vector<Selectable*>& Listed() {
  static std::vector<Selectable*> all;
  return all;
}
}  // namespace

// pressed_, selected_ and listed_ stay at their defaults: a copy that took over listed_ as true
// would be passed over by OnEnable and never enter the list.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      PointerDownHandler(other),
      PointerUpHandler(other),
      SelectHandler(other),
      DeselectHandler(other),
      colors(other.colors),
      navigation(other.navigation),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_) {}

Selectable::~Selectable() { Unlist(); }

const std::vector<Selectable*>& Selectable::enabledSelectables() { return Listed(); }

// Erasing shifts the later entries, so a loop over enabledSelectables() that disables a control
// loses its place.
void Selectable::Unlist() {
  if (!listed_) return;
  auto& l = Listed();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  listed_ = false;
}

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  if (!value) pressed_ = false;
  RefreshVisual();
}

bool Selectable::IsInteractable() const {
  return interactable_ && gameObject() && CanvasGroup::InteractableOf(gameObject());
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = targetGraphic_.Get()) return g;
  return GetComponent<Graphic>();
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
  if (navigation.mode == Navigation::Mode::None) return nullptr;
  Selectable* s = nullptr;
  switch (direction) {
    case MoveDirection::Left: s = navigation.left.Get(); break;
    case MoveDirection::Up: s = navigation.up.Get(); break;
    case MoveDirection::Right: s = navigation.right.Get(); break;
    case MoveDirection::Down: s = navigation.down.Get(); break;
  }
  // Looks one link far: an inactive neighbour ends the search and is not skipped for the one
  // beyond it.
  if (!s || !s->isActiveAndEnabled() || !s->IsInteractable()) return nullptr;
  return s;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::Current()) es->SetSelected(gameObject());
}

Selectable::State Selectable::currentState() const {
  // The order of the tests is the priority: a control both selected and pressed shows Pressed, and
  // Disabled hides both.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (selected_) return State::Selected;
  return State::Normal;
}

void Selectable::RefreshVisual() const {
  Graphic* g = targetGraphic();
  if (!g) return;
  switch (currentState()) {
    case State::Normal: g->SetStateTint(colors.normal); break;
    case State::Pressed: g->SetStateTint(colors.pressed); break;
    case State::Selected: g->SetStateTint(colors.selected); break;
    case State::Disabled: g->SetStateTint(colors.disabled); break;
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  if (navigation.mode != Navigation::Mode::None) Select();
  RefreshVisual();
}

// Has no IsInteractable() test, so a press is also released on a control that was blocked while
// held down.
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  RefreshVisual();
}

void Selectable::OnSelect() {
  selected_ = true;
  RefreshVisual();
}

void Selectable::OnDeselect() {
  selected_ = false;
  RefreshVisual();
}

void Selectable::OnEnable() {
  if (!listed_) {
    Listed().push_back(this);
    listed_ = true;
  }
  RefreshVisual();
}

void Selectable::OnDisable() {
  Unlist();
  pressed_ = false;
  RefreshVisual();
}

void Selectable::OnCloned(const CloneMap& map) {
  // The copy constructor took the references as they were, so they still name the source's objects
  // until remapped here.
  map.Remap(targetGraphic_);
  map.Remap(navigation.up);
  map.Remap(navigation.down);
  map.Remap(navigation.left);
  map.Remap(navigation.right);
}

}  // namespace engine::ui
