/*
 * Each frame, sends newly begun touches to the steering panel by their side of the screen.
 */
#include "run/tutorial/SteeringHalves.h"

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "run/tutorial/TutorialSteering.h"

void SteeringHalves::OnCloned(const engine::CloneMap& map) { map.Remap(panel); }

void SteeringHalves::Update() {
  using engine::Input;
  const float half = static_cast<float>(Input::screenWidth()) * 0.5f;
  for (const engine::Touch& touch : Input::touches()) {
    // Checked again for each touch, in case handling the one before closed the panel. On a screen
    // 1000 wide, x 499 goes left and 500 right.
    TutorialSteering* steering = panel.Get();
    if (!steering || !steering->isActiveAndEnabled()) return;
    if (touch.phase != engine::TouchPhase::Began) continue;
    if (touch.position.x < half) steering->LeftT();
    else steering->RightT();
  }
}
