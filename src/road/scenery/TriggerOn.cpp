/*
 * Any collider that enters switches the target on; leaving changes nothing.
 */
#include "road/scenery/TriggerOn.h"

void TriggerOn::OnTriggerEnter(engine::Collider&) {
  if (engine::GameObject* o = onObject.Get()) o->SetActive(true);
}
