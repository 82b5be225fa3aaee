#pragma once
// Turns pointers into interface events: down, up and click on the object pressed, drag begin,
// drag and drag end on the object that takes drags, and the selected object (the one focused
// for text input and directional navigation).
//
// For each pointer, each frame: the top-most raycast graphic under it is found; a press sends
// "down" up the hierarchy from there and remembers who took it; a release sends "up" to that object
// and "click" when the release is over the same object and no drag took the pointer over. A drag
// starts once the pointer has moved dragThreshold pixels from where it went down.
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_input.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UiSystem;

class EventSystem {
 public:
  explicit EventSystem(UiSystem& ui);

  // The current world's event system; null when the world has no interface system.
  static EventSystem* Current();

  GameObject* selected() const { return selected_.Get(); }
  // Sends "deselect" to the old object and "select" to the new one. Null clears the selection.
  void SetSelected(GameObject* object);
  void ClearSelection() { SetSelected(nullptr); }
  // Moves the selection to the selected control's neighbour; false when there is none to go to.
  bool Navigate(MoveDirection direction);

  float dragThreshold = 10;  // pixels

  // The object of the top-most raycast graphic under a screen point, or null.
  GameObject* RaycastAt(Vec2 screenPoint);
  // Whether a pointer that is down is over an interface object.
  bool IsPointerOverObject(int pointerId) const;
  const PointerEventData* pointer(int pointerId) const;

  // One frame of input: pointers first, then typing into the focused input field.
  void Process(const UiInputFrame& frame);

 private:
  PointerEventData& DataFor(int id);
  void Press(PointerEventData& e, GameObject* hit);
  void Release(PointerEventData& e, GameObject* hit, bool canceled);
  void Drag(PointerEventData& e);

  UiSystem& ui_;
  struct Slot {
    PointerEventData data;
    bool live = false;
  };
  std::vector<Slot> pointers_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace engine::ui
