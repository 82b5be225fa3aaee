#pragma once
// A scrolling list: a content rectangle moved inside a viewport by dragging, with inertia after the
// finger lets go and an elastic (or hard) stop at the ends. The normalised position is 0..1 on each
// axis: 0 is the left / bottom end of the content, 1 the right / top. Setting a velocity scrolls
// as a flick would (a gamepad stick does that every frame). Motion runs on the real clock, so lists
// scroll while the game is paused.
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

namespace engine::ui {

class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* r) { content_ = r; }
  // The visible window; the scroll view's own rectangle unless set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r) { viewport_ = r; }

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;       // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v);
  void StopMovement() { velocity_ = Vec2(0); }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }
  Event<Vec2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

  // One step of the motion over `dt` real seconds (LateUpdate calls it with the frame's real delta).
  void Step(float dt);

 private:
  struct Bounds {
    Rect view, content;
  };
  bool Ready() const;
  Bounds ComputeBounds() const;
  Vec2 CalculateOffset(const Bounds& b, Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  void SetNormalizedAxis(float value, int axis);

  Ref<RectTransform> content_, viewport_;
  Vec2 velocity_{0};
  bool dragging_ = false;
  Vec2 pointerStartLocal_{0};
  Vec2 contentStartPosition_{0};
  Vec2 prevPosition_{0};
  Bounds prevBounds_{};
  bool havePrev_ = false;
};

}  // namespace engine::ui
