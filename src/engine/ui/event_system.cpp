/*
 * Turns each frame's pointer samples into events on interface objects, and passes typing to the
 * selected input field. Each live pointer has a slot whose data lasts from sample to sample;
 * Process updates it, then calls Press, Drag or Release. Press decides which objects take the
 * press and the drag, and the later steps send to those objects rather than to whatever is under
 * the pointer. Handlers may destroy objects, so targets are kept as Ref handles and looked up
 * again between sends.
 */
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {
// ExecuteOn gathers handlers into an array of this size; further handlers on the same object are
// not called.
constexpr int kMaxHandlersPerObject = 8;

// The first object from `start` up through its parents with an enabled handler of type H.
template <class H>
GameObject* HandlerObject(GameObject* start) {
  // The handler interfaces do not derive from Component, so only a dynamic_cast can tell whether a
  // component implements one.
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    for (auto& c : t->gameObject()->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
  }
  return nullptr;
}

// Calls `fn` on every enabled handler of type H on `object`; false when there was none. Handlers
// are gathered first, so one may add or remove components while we go.
template <class H, class Fn>
bool ExecuteOn(GameObject* object, Fn&& fn) {
  if (!object) return false;
  Ref<Component> found[kMaxHandlersPerObject];
  int n = 0;
  for (auto& c : object->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && n < kMaxHandlersPerObject) found[n++] = c.get();
  // Each handle is resolved and checked again just before its call, because an earlier handler may
  // have destroyed or disabled a later one.
  for (int i = 0; i < n; ++i)
    if (Component* c = found[i].Get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
  return n > 0;
}

// Sends to the first object up the hierarchy that handles H; returns that object or null.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
  GameObject* target = HandlerObject<H>(start);
  if (target) ExecuteOn<H>(target, fn);
  return target;
}
}  // namespace

// Process holds a reference into pointers_ while handlers run. The reserve lets ten pointers be
// live at once before the vector has to move its slots.
EventSystem::EventSystem(UiSystem& ui) : ui_(ui) { pointers_.reserve(10); }

EventSystem* EventSystem::Current() {
  UiSystem* ui = UiSystem::Current();
  return ui ? &ui->events() : nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
  // An OnSelect or OnDeselect handler that changes the selection lands here, which keeps the two
  // events of one change from being mixed with those of another.
  if (selecting_) {
    Log::Warning("ui: selection changed while a selection change was being sent; ignored");
    return;
  }
  GameObject* old = selected_.Get();
  if (old == object) return;
  selecting_ = true;
  // Set before either event is sent, so both handlers already see the new selection.
  selected_ = object;
  if (old) ExecuteOn<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
  if (object) ExecuteOn<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

// Without a selected Selectable or a neighbour in that direction, the selection stays as it is and
// the result is false.
bool EventSystem::Navigate(MoveDirection direction) {
  GameObject* current = selected();
  Selectable* from = current ? current->GetComponent<Selectable>() : nullptr;
  Selectable* to = from ? from->FindSelectable(direction) : nullptr;
  if (!to) return false;
  SetSelected(to->gameObject());
  return true;
}

GameObject* EventSystem::RaycastAt(Vec2 screenPoint) { return ui_.Raycast(screenPoint); }

const PointerEventData* EventSystem::pointer(int pointerId) const {
  for (const Slot& s : pointers_)
    if (s.live && s.data.pointerId == pointerId) return &s.data;
  return nullptr;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
  const PointerEventData* e = pointer(pointerId);
  return e && e->pointerEnter;
}

// Looks for the pointer's live slot, then for a free one to reuse, and only then grows the vector.
// A reused slot is wiped first, so nothing from an earlier touch carries over.
PointerEventData& EventSystem::DataFor(int id) {
  for (Slot& s : pointers_)
    if (s.live && s.data.pointerId == id) return s.data;
  for (Slot& s : pointers_)
    if (!s.live) {
      s.live = true;
      s.data = PointerEventData{};
      s.data.pointerId = id;
      return s.data;
    }
  pointers_.push_back({});
  pointers_.back().live = true;
  pointers_.back().data.pointerId = id;
  return pointers_.back().data;
}

void EventSystem::Process(const UiInputFrame& frame) {
  for (const PointerSample& sample : frame.pointers) {
    const bool began = sample.phase == PointerPhase::Began;
    const bool ended = sample.phase == PointerPhase::Ended || sample.phase == PointerPhase::Canceled;
    PointerEventData& e = DataFor(sample.id);
    GameObject* hit = RaycastAt(sample.position);
    // A new slot's position is still zero, so without the special case a first touch at (300, 200)
    // would report a movement of (300, 200).
    e.delta = began ? Vec2(0) : sample.position - e.position;
    e.position = sample.position;
    e.pointerEnter = hit;
    if (began) Press(e, hit);
    if (ended) {
      Release(e, hit, sample.phase == PointerPhase::Canceled);
      for (Slot& s : pointers_)
        if (&s.data == &e) s.live = false;
    } else {
      // The sample that begins a press comes through here too, so a handler that turned the
      // threshold off gets OnBeginDrag in the same call. A final sample skips this, so its last
      // movement updates the position but sends no OnDrag.
      Drag(e);
    }
  }

  // Read after the pointers, so a press that changed the selection this frame also decides where
  // this frame's typing goes.
  GameObject* sel = selected();
  InputField* field = sel ? sel->GetComponent<InputField>() : nullptr;
  if (field && field->isFocused() && field->isActiveAndEnabled())
    field->ProcessTyping(frame.typed, frame.backspaces, frame.submit);
}

void EventSystem::Press(PointerEventData& e, GameObject* hit) {
  e.eligibleForClick = true;
  e.dragging = false;
  // Reset before any handler runs, so a handler that turns it off during the press has its choice
  // kept for the drag.
  e.useDragThreshold = true;
  e.used = false;
  e.pressPosition = e.position;

  // Pressing anywhere but the selected control (or its children) drops the selection.
  if (HandlerObject<SelectHandler>(hit) != selected()) ClearSelection();

  // Sent after the old selection is dropped, so a control that selects itself in its down handler
  // stays selected.
  GameObject* pressed = ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  // An object that handles clicks but not presses can still take the press, and so get its click.
  if (!pressed) pressed = HandlerObject<PointerClickHandler>(hit);
  e.pointerPress = pressed;
  e.rawPointerPress = hit;
  e.pointerDrag = HandlerObject<DragHandler>(hit);
  if (GameObject* drag = e.pointerDrag.Get())
    ExecuteOn<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Release(PointerEventData& e, GameObject* hit, bool canceled) {
  GameObject* pressed = e.pointerPress.Get();
  if (pressed) ExecuteOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  // Resolved from the object under the pointer now, so a press on a button's label and a release
  // on its background both lead to the button. A release elsewhere finds another target and gives
  // no click.
  GameObject* clickTarget = HandlerObject<PointerClickHandler>(hit);
  pressed = e.pointerPress.Get();  // the up handler may have destroyed it
  if (!canceled && pressed && pressed == clickTarget && e.eligibleForClick)
    ExecuteOn<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  // Sent for a canceled pointer too, so a drag that began also ends if its object is still there.
  if (GameObject* drag = e.pointerDrag.Get(); drag && e.dragging)
    ExecuteOn<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
  e.eligibleForClick = false;
  e.pointerPress.Reset();
  e.rawPointerPress.Reset();
  e.pointerDrag.Reset();
  e.dragging = false;
}

void EventSystem::Drag(PointerEventData& e) {
  GameObject* drag = e.pointerDrag.Get();
  if (!drag) return;
  if (!e.dragging) {
    // Measured from the press, not from the last frame, so slow movement adds up. With a threshold
    // of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
    bool far = glm::length(e.position - e.pressPosition) >= dragThreshold;
    if (!e.useDragThreshold || far) {
      ExecuteOn<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
      // Set after the call, so OnBeginDrag still sees dragging as false.
      e.dragging = true;
    }
  }
  if (!e.dragging) return;
  // Once a drag has the pointer, the pressed control (a button in a scroll list) lets go without a click.
  if (GameObject* pressed = e.pointerPress.Get(); pressed && pressed != drag) {
    // An object that takes both the press and the drag does not come here; it keeps its press and
    // gets OnPointerUp at the release.
    ExecuteOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
  }
  // A pointer held still keeps its drag but sends no OnDrag. The target is looked up again because
  // the handlers above may have destroyed it.
  if (e.delta != Vec2(0))
    if (GameObject* d = e.pointerDrag.Get()) ExecuteOn<DragHandler>(d, [&](DragHandler& h) { h.OnDrag(e); });
}

}  // namespace engine::ui
