#include "road/life/LearnerBackMain.h"

#include "car/CarObject.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "road/life/RoadLifeLinks.h"

void LearnerBackMain::OnTriggerEnter(engine::Collider& other) {
  // The car model sits on the collider's object or above it, or under the body the collider
  // belongs to.
  bool isCar = other.gameObject()->GetComponentInParent<CarObject>() != nullptr;
  if (!isCar)
    if (engine::Rigidbody* body = other.attachedRigidbody())
      isCar = body->gameObject()->GetComponentInChildren<CarObject>(true) != nullptr;
  if (isCar) RoadLifeLinks::Get().LoadMain();
}
