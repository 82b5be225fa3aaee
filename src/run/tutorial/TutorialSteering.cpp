/*
 * Remembers each half's touch until the other arrives; whichever comes second resumes the run and
 * switches the panel off.
 */
#include "run/tutorial/TutorialSteering.h"

#include "engine/core/game_object.h"
#include "run/tutorial/Tutorial.h"

void TutorialSteering::LeftT() {
  leftTouch = true;
  if (rightTouch) Done();
}

void TutorialSteering::RightT() {
  rightTouch = true;
  if (leftTouch) Done();
}

void TutorialSteering::Done() {
  Tutorial::ResumeRun();
  if (Tutorial* hints = Tutorial::Instance) hints->SteeringSeen();
  gameObject()->SetActive(false);
}
