#pragma once
// Swipes of the menu's car and track pickers: a drag longer than a threshold in inches pages the
// picker; a long drag can page several times.
#include "engine/core/component.h"
#include "engine/core/math.h"

class SwipeDetector : public engine::Component {
 public:
  engine::Vec2 fingerDown{0, 0};  // latest touch position
  engine::Vec2 fingerUp{0, 0};    // where the touch began, or where the last swipe was recognised
  bool detectSwipeOnlyAfterRelease = false;
  float SWIPE_THRESHOLD = 0.3f;  // inches
  bool carPicker = false;
  bool trackPicker = false;
  float minY = 0, maxY = 0;  // band of heights in which a horizontal swipe may begin

  void Start() override;
  void Update() override;

  void ToggleCarPicker(bool isOn) { carPicker = isOn; }
  void ToggleTrackPicker(bool isOn) { trackPicker = isOn; }
  float VerticalMove() const;
  float HorizontalValMove() const;

  // One touch of the frame, as the input system reports it.
  void OnTouch(engine::Vec2 position, bool began, bool moved, bool ended);

 private:
  void CheckSwipe();
  float dpi_ = 0;
};
