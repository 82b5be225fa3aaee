/*
 * Awake records the position that later enables restore, together with the content rotation.
 */
#include "road/roadside/ConeReset.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void ConeReset::Awake() { startPosition = transform().position(); }

void ConeReset::OnEnable() {
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
  // A zero start position leaves the pose untouched.
  if (startPosition == engine::Vec3(0)) return;
  transform().SetPositionAndRotation(startPosition, engine::Euler(startRotation));
}
