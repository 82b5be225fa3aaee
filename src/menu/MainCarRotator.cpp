/*
 * Turns the object by the phone's tilt each frame, feeding its present local rotation back into
 * the shared tilt step, and calibrates on every enabling.
 */
#include "menu/MainCarRotator.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"

void MainCarRotator::OnEnable() { Calibrate(); }

void MainCarRotator::Calibrate() { tilt.Calibrate(engine::Time::time(), engine::Input::acceleration()); }

void MainCarRotator::Update() {
  transform().SetLocalRotation(tilt.Step(engine::Time::time(), engine::Time::deltaTime(),
                                         engine::Input::acceleration(), transform().localRotation()));
}
