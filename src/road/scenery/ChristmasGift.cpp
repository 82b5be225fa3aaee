/*
 * At start the gift hides if its stored flag is 1 or its track is already unlocked; pressing it
 * unlocks and selects the track, then stores that flag.
 */
#include "road/scenery/ChristmasGift.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"
#include "road/roadside/RoadsideLinks.h"

void ChristmasGift::Start() {
  if (playerPrefsName.empty()) engine::Log::Warning("ChristmasGift: no key to remember the gift under");
  // An empty key counts as not taken, so only owning the track can hide the gift then.
  const int taken = playerPrefsName.empty() ? 0 : engine::Prefs::GetInt(playerPrefsName, 0);
  RoadsideLinks& links = RoadsideLinks::Get();
  if (taken == 1 || (links.TrackCatalogueExists() && links.TrackUnlocked(kGiftTrack))) gameObject()->SetActive(false);
}

void ChristmasGift::MakeSeen() {
  RoadsideLinks& links = RoadsideLinks::Get();
  if (links.TrackCatalogueExists()) {
    links.UnlockTrack(kGiftTrack);
    links.SetTrack(kGiftTrack);
    links.PickerSetTrack(kGiftTrack);
  }
  if (!playerPrefsName.empty()) engine::Prefs::SetInt(playerPrefsName, 1);
}
