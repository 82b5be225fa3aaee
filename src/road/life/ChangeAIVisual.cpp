/*
 * Passes `nextColor` to the CarAIVisual on the entering collider's own object and ignores
 * colliders without one.
 */
#include "road/life/ChangeAIVisual.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "road/life/CarAIVisual.h"

void ChangeAIVisual::OnTriggerEnter(engine::Collider& other) {
  if (CarAIVisual* visual = other.gameObject()->GetComponent<CarAIVisual>()) visual->NextColor(nextColor);
}
