/*
 * Each enable starts a timed sequence that deactivates the whole object after lifeTime seconds.
 */
#include "road/scenery/DelayedOff.h"

#include "engine/core/game_object.h"

void DelayedOff::OnEnable() { StartSequence("DeactivateObj", DeactivateObj()); }

engine::Sequence DelayedOff::DeactivateObj() {
  co_await engine::WaitSeconds(lifeTime);
  gameObject()->SetActive(false);
}
