#pragma once
// Canvases and the components that shape everything under them.
//  - Canvas: the root of a screen-space interface. Its rectangle is the screen divided by the scale
//    factor, so its children lay out in reference units; world space under it is screen pixels.
//  - CanvasScaler: picks the scale factor, either fixed or from the screen against a reference
//    resolution, matching width (0) or height (1) or a mix of the two.
//  - CanvasGroup: opacity, interactability and raycast blocking for a whole subtree.
//  - RectMask: clips drawing and pointer hits of its subtree to its rectangle.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  static constexpr uint32_t kComponentKinds = kKindCanvas;
  Canvas() = default;
  Canvas(const Canvas& other);
  ~Canvas() override;

  // Canvases draw in ascending order (ties in the order they were enabled); the higher is on top.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // A canvas under another canvas is part of that one's tree, not a root of its own.
  bool isRootCanvas() const;
  // For the screen of this moment (a root canvas refits first).
  float scaleFactor();

  // Fits a root canvas to the screen: position at the screen's centre, scale from the scaler,
  // rectangle of screen / scale.
  void FitToScreen(Vec2 screenSize);
  RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Enabled canvases, roots and nested alike, in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();
  uint64_t enableOrder() const { return enableOrder_; }

 private:
  void Unlist();
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  uint64_t enableOrder_ = 0;
  bool listed_ = false;
};

class CanvasScaler : public Component {
 public:
  static constexpr uint32_t kComponentKinds = kKindCanvasScaler;
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;                  // constant pixel size
  Vec2 referenceResolution{800, 600};     // scale with screen size
  float matchWidthOrHeight = 0;           // 0 matches width, 1 height, between: a mix in log space

  // The scale factor for a screen; a broken setting (zero reference, zero size) gives 1.
  float ComputeScale(Vec2 screenSize) const;
};

class CanvasGroup : public Component {
 public:
  static constexpr uint32_t kComponentKinds = kKindCanvasGroup;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Stops the walk up: groups above this one do not apply to its subtree.
  bool ignoreParentGroups = false;

  // The combined effect of every enabled group on an object and its ancestors.
  static float AlphaOf(const GameObject* object);
  static bool InteractableOf(const GameObject* object);
  static bool BlocksRaycastsOf(const GameObject* object);
};

class RectMask : public Component {
 public:
  static constexpr uint32_t kComponentKinds = kKindRectMask;
};

// The screen size canvases fit to: the renderer's screen, in pixels.
Vec2 CurrentScreenSize();

}  // namespace engine::ui
