/*
 * Hides its object when the stored flag is 1; otherwise sends the event, then sets the flag.
 */
#include "run/tutorial/TutorialInfo.h"

#include "catalogue/AnalyticsEvents.h"
#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"

void TutorialInfo::Start() {
  if (engine::Prefs::GetInt(kSeenKey, 0) == 1) {
    gameObject()->SetActive(false);
    return;
  }
  AnalyticsEvents::Send("first_interaction", {});
  engine::Prefs::SetInt(kSeenKey, 1);
}
