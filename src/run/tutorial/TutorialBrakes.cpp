/*
 * Closes the brake panel once both halves of the screen are pressed nearly together. Update sorts
 * the first two touches by half; LeftT and RightT compare the time of their press with the other
 * side's, then either show the warning or call Done.
 */
#include "run/tutorial/TutorialBrakes.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "run/tutorial/Tutorial.h"

void TutorialBrakes::OnCloned(const engine::CloneMap& map) { map.Remap(delayWarning); }

void TutorialBrakes::Update() {
  using engine::Input;
  const float half = static_cast<float>(Input::screenWidth()) * 0.5f;
  const int count = Input::touchCount();
  if (count >= 1) {
    const engine::Touch& first = Input::GetTouch(0);
    if (first.phase == engine::TouchPhase::Began) {
      if (first.position.x < half) LeftT();
      else RightT();
    }
  }
  // The panel may have closed on the first touch.
  if (!gameObject()->activeInHierarchy()) return;
  if (count >= 2) {
    const engine::Touch& second = Input::GetTouch(1);
    if (second.phase == engine::TouchPhase::Began) {
      // A second finger counts only on the other half from the first.
      if (second.position.x < half) {
        if (!firstTouchLeft) LeftT();
      } else if (firstTouchLeft) {
        RightT();
      }
    }
  }
  // The second touch may have finished the panel, and the key would then run Done again.
  if (!gameObject()->activeInHierarchy()) return;
  if (Input::GetKeyDown(engine::Key::G)) Done();
}

void TutorialBrakes::LeftT() {
  leftTouch = static_cast<float>(engine::Time::realtimeSinceStartup());
  // A gap of exactly kTogether still counts as together. If both fingers land in one frame, the
  // first may warn, yet the second finds a gap of about zero and finishes.
  if (leftTouch - rightTouch > kTogether) {
    Warn();
    // Remembered for the second finger: with the first on the left, Update then takes it only on
    // the right.
    firstTouchLeft = true;
  } else {
    Done();
  }
}

void TutorialBrakes::RightT() {
  rightTouch = static_cast<float>(engine::Time::realtimeSinceStartup());
  if (rightTouch - leftTouch > kTogether) {
    Warn();
    firstTouchLeft = false;
  } else {
    Done();
  }
}

void TutorialBrakes::Warn() {
  if (engine::GameObject* warning = delayWarning.Get()) warning->SetActive(true);
}

void TutorialBrakes::Done() {
  Tutorial::ResumeRun();
  if (Tutorial* hints = Tutorial::Instance) hints->BrakesSeen();
  gameObject()->SetActive(false);
}
