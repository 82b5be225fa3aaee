#pragma once
// The rectangle of an interface object, laid out inside its parent's rectangle. It sits beside the
// object's Transform: the layout writes the Transform's local x and y (the pivot's place in the
// parent), and rotation, scale and depth stay the Transform's own.
//
// Anchors are fractions of the parent's rectangle; the object's corners lie at the anchors plus the
// offsets. With both anchors at one point the object has a fixed size (sizeDelta) and sits at
// anchoredPosition from that point; with anchors apart it stretches with the parent.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_types.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
 public:
  static constexpr uint32_t kComponentKinds = kKindRectTransform;
  const Vec2& anchorMin() const { return anchorMin_; }
  const Vec2& anchorMax() const { return anchorMax_; }
  const Vec2& pivot() const { return pivot_; }
  const Vec2& anchoredPosition() const { return anchoredPosition_; }
  const Vec2& sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Corners relative to the anchors: lower-left and upper-right.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Sets the size along one axis, keeping the anchors (the pivot stays put).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors and pivot together, size and position kept as numbers: the common "set up" call.
  void Configure(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
  // Stretches over the whole parent, with insets: left, bottom, right, top.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The rectangle in the object's own space (the pivot at the origin).
  Rect rect() const;
  // Corners in world space, after the Transform chain: lower-left, upper-left, upper-right,
  // lower-right. On a screen-space canvas world space is screen pixels.
  void GetWorldCorners(Vec3 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;
  // Whether a screen point lies inside the rectangle (through rotation and scale of the chain).
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // Screen point into the rectangle's own space (the pivot at the origin).
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  // The nearest rectangle above this one; null at the top of the interface tree.
  RectTransform* parentRect() const;

  // Writes the layout of this object and of its ancestors into their Transforms. Queries call it;
  // callers only need it to read the Transform's local position right after a change.
  void SyncLayout() const;

  // Set by a root canvas: its rectangle is the screen, centred on its pivot, whatever the numbers
  // above say. Changes nothing else (no layout runs), so a layout pass may call it.
  void SetDrivenRect(bool driven, Vec2 size = {});
  bool driven() const { return driven_; }

  // The layout of one object given its parent's rectangle (parent space: parent pivot at origin).
  struct Placement {
    Rect rect;        // own space
    Vec2 localPivot;  // the pivot's place in the parent's space
  };
  Placement PlaceIn(const Rect& parentRect) const;
  // Applies a placement to the Transform (local x and y only).
  void ApplyPlacement(const Placement& p) const;

  // A layout pass over the interface tree numbers itself and tells each rectangle it placed. While
  // a PlacedScope is open (the interface drawing or hit-testing right after that pass, when no game
  // code runs), rect() gives the placed rectangle instead of walking up the tree again, unless
  // a rectangle has changed since the pass began (`changesBefore`, from layoutChanges()).
  static uint64_t NewLayoutPass();
  static uint64_t layoutChanges();
  void RememberPlacement(const Rect& r, uint64_t pass) const;
  class PlacedScope {
   public:
    PlacedScope(uint64_t pass, uint64_t changesBefore);
    ~PlacedScope();
    PlacedScope(const PlacedScope&) = delete;
    PlacedScope& operator=(const PlacedScope&) = delete;

   private:
    uint64_t previousPass_, previousChanges_;
  };

 private:
  static void Changed(bool differs);
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_{0};
  Vec2 sizeDelta_{100, 100};
  bool driven_ = false;
  Vec2 drivenSize_{0};
  // What the last layout pass placed; a copy (Instantiate) starts with nothing placed, as it may
  // sit elsewhere in the tree.
  struct Placed {
    Rect rect{};
    uint64_t pass = 0;
    Placed() = default;
    Placed(const Placed&) {}
    Placed& operator=(const Placed&) {
      pass = 0;
      return *this;
    }
  };
  mutable Placed placed_;
};

}  // namespace engine::ui
