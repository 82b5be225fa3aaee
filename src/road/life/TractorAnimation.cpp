#include "road/life/TractorAnimation.h"

#include "car/CarMovement.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

void TractorAnimation::Awake() {
  if (!tractorBody) tractorBody = GetComponent<engine::Animator>();
  carMovement = CarMovement::Instance;
}

void TractorAnimation::OnCloned(const engine::CloneMap& map) { map.Remap(tractorBody); }

void TractorAnimation::Update() {
  // The controller taken at creation may be gone with its scene; the scene's current one counts.
  if (carMovement != CarMovement::Instance) carMovement = CarMovement::Instance;
  const float x = carMovement ? carMovement->currentSpeed * 0.1f : 1.0f;
  speed = x;
  if (engine::Animator* a = tractorBody.Get()) a->SetSpeed(engine::Clamp(x, 0, 1));
}
