/*
 * Polls two keys every frame and acts on the press, not on holding.
 */
#include "car/ThrowKeys.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_manager.h"

void ThrowKeys::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space)) {
    if (auto* rb = GetComponent<engine::Rigidbody>()) {
      // A kinematic body is not moved by its velocity, so it is released first. Force 500 on mass
      // 2 with a 0.02 second step adds 5 to the speed.
      rb->SetIsKinematic(false);
      // A force held for one physics step.
      rb->SetVelocity(rb->velocity() + engine::kForward * (forceToAdd / rb->mass() * engine::Time::fixedDeltaTime()));
    }
  }
  if (engine::Input::GetKeyDown(engine::Key::R)) {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
  }
}
