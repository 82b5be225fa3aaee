/*
 * Turns touches into page turns of the menu pickers. Update feeds the frame's touches to OnTouch,
 * which tracks an anchor point and the latest point, and CheckSwipe weighs the travel between
 * them. A recognised swipe moves the anchor up to the finger, so further travel in the same drag
 * counts afresh.
 */
#include "car/SwipeDetector.h"

#include <cmath>

#include "car/CarLinks.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

void SwipeDetector::Start() {
  // On a screen 1000 pixels high the band runs from 200 to 880.
  const float h = static_cast<float>(engine::Input::screenHeight());
  minY = 0.2f * h;
  maxY = 0.88f * h;
}

void SwipeDetector::Update() {
  for (const engine::Touch& t : engine::Input::touches()) {
    OnTouch(t.position, t.phase == engine::TouchPhase::Began, t.phase == engine::TouchPhase::Moved,
            t.phase == engine::TouchPhase::Ended);
  }
}

void SwipeDetector::OnTouch(engine::Vec2 position, bool began, bool moved, bool ended) {
  if (began) {
    fingerUp = fingerDown = position;
  } else if (moved && !detectSwipeOnlyAfterRelease) {
    fingerDown = position;
    CheckSwipe();
  } else if (ended) {
    fingerDown = position;
    CheckSwipe();
  }
}

// Travel in inches; a screen that reports no density gives none.
float SwipeDetector::VerticalMove() const {
  // 120 pixels at 300 dpi are 0.4 inches, enough for the default threshold of 0.3.
  const float dpi = engine::Screen::dpi();
  return dpi > 0 ? std::fabs(fingerDown.y - fingerUp.y) / dpi : 0.0f;
}
float SwipeDetector::HorizontalValMove() const {
  const float dpi = engine::Screen::dpi();
  return dpi > 0 ? std::fabs(fingerDown.x - fingerUp.x) / dpi : 0.0f;
}

void SwipeDetector::CheckSwipe() {
  CarLinks& links = CarLinks::Get();
  const float dy = fingerDown.y - fingerUp.y;
  const float dx = fingerDown.x - fingerUp.x;
  const float vertical = VerticalMove(), horizontal = HorizontalValMove();
  // An exact diagonal matches neither branch and keeps its anchor, so the drag goes on adding up.
  if (vertical > SWIPE_THRESHOLD && vertical > horizontal) {
    if (carPicker) links.PagePicker(dy > 0 ? PickerPage::DownCar : PickerPage::UpCar);
    fingerUp = fingerDown;
  } else if (horizontal > SWIPE_THRESHOLD && horizontal > vertical) {
    // The anchor's height is tested, not the finger's. Outside the band nothing pages, yet the
    // travel is still used up.
    if (fingerUp.y > minY && fingerUp.y < maxY) {
      if (carPicker) links.PagePicker(dx > 0 ? PickerPage::PrevCar : PickerPage::NextCar);
      else if (trackPicker) links.PagePicker(dx > 0 ? PickerPage::PrevTrack : PickerPage::NextTrack);
    }
    fingerUp = fingerDown;
  }
}
