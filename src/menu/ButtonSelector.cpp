/*
 * Moves the event system's focus for a panel and acts on whatever holds it. OnEnable starts a
 * sequence that remembers the old focus and selects the first button a frame later, and OnDisable
 * gives the remembered object the focus back. The Element methods keep no cursor of their own:
 * they ask for the focused object at each call and do nothing when there is none.
 */
#include "menu/ButtonSelector.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"

namespace {
engine::GameObject* Focused() {
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  return events ? events->selected() : nullptr;
}

void Focus(engine::ui::Selectable* s) {
  if (s) s->Select();
}

// Up and down move between neighbours, for a button or a slider alike.
void MoveVertical(engine::ui::MoveDirection direction) {
  engine::GameObject* o = Focused();
  if (!o) return;
  if (auto* b = o->GetComponent<engine::ui::Button>())
    Focus(b->FindSelectable(direction));
  else if (auto* s = o->GetComponent<engine::ui::Slider>())
    Focus(s->FindSelectable(direction));
}

// Left and right move a button's focus, and step a slider's value within its range.
void MoveHorizontal(engine::ui::MoveDirection direction, float step) {
  // The direction serves a button and the step a slider. With a maximum of 10, a slider at 9.5
  // stepped by 1 stops at 10.
  engine::GameObject* o = Focused();
  if (!o) return;
  if (auto* b = o->GetComponent<engine::ui::Button>())
    Focus(b->FindSelectable(direction));
  else if (auto* s = o->GetComponent<engine::ui::Slider>())
    s->SetValue(std::clamp(s->value() + step, s->minValue(), s->maxValue()));
}
}  // namespace

void ButtonSelector::OnEnable() { StartSequence(TakeFocus()); }

engine::Sequence ButtonSelector::TakeFocus() {
  co_await engine::NextFrame();
  // The old focus has to be read before Select below, or the panel would remember its own button
  // and hand the focus back to that.
  prevSelected = Focused();
  if (auto* first = GetComponentInChildren<engine::ui::Button>()) first->Select();
}

void ButtonSelector::OnDisable() {
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  if (events) events->SetSelected(prevSelected.Get());
}

void ButtonSelector::ElementPick() {
  // A focused slider or a button that is not interactable ignores the pick.
  if (engine::GameObject* o = Focused())
    if (auto* b = o->GetComponent<engine::ui::Button>(); b && b->IsInteractable()) b->Press();
}

void ButtonSelector::ElementUp() { MoveVertical(engine::ui::MoveDirection::Up); }
void ButtonSelector::ElementDown() { MoveVertical(engine::ui::MoveDirection::Down); }
void ButtonSelector::ElementLeft() { MoveHorizontal(engine::ui::MoveDirection::Left, -1); }
void ButtonSelector::ElementRight() { MoveHorizontal(engine::ui::MoveDirection::Right, 1); }
