#pragma once
// Pointer events and the interfaces a component implements to receive them. The event system
// sends each event to the first object, from the one hit upwards through its parents, that has an
// enabled component implementing the interface, and to every such component on that object.
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0};       // screen pixels, origin bottom left
  Vec2 delta{0};          // movement since the last frame
  Vec2 pressPosition{0};  // where the pointer went down
  Ref<GameObject> pointerEnter;    // the object under the pointer (the graphic hit)
  Ref<GameObject> pointerPress;    // the object that took the press (gets up and click)
  Ref<GameObject> rawPointerPress; // the graphic hit at the press
  Ref<GameObject> pointerDrag;     // the object that takes drags
  bool dragging = false;
  bool eligibleForClick = false;
  // Off: a drag starts with the first movement (sliders set this when the drag may start).
  bool useDragThreshold = true;
  bool used = false;  // a handler may mark the event used
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at the press to the object that would take a drag, before any drag starts.
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace engine::ui
