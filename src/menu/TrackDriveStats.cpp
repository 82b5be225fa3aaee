/*
 * Switches the panel between the learner park's shelf and a track's figures; a negative index
 * means the park. currentState remembers the choice, so OnEnable can set the animators again when
 * the panel comes back.
 */
#include "menu/TrackDriveStats.h"

#include <string>

#include "catalogue/ScoresManager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "menu/DriveStatsText.h"

namespace {
// With `activate` the object follows `on` at once. Without it, a shelf going off stays active so
// its animator can still react, and one coming on is woken before its flag is set.
void Shelf(const engine::Ref<engine::Animator>& shelf, bool on, bool activate) {
  engine::Animator* a = shelf.Get();
  if (!a) return;
  if (activate) {
    a->gameObject()->SetActive(on);
  } else if (on && !a->gameObject()->activeSelf()) {
    a->gameObject()->SetActive(true);
  }
  a->SetBool("IsOn", on);
}
}  // namespace

void TrackDriveStats::ShowStats(int index) {
  currentState = index < 0;
  if (engine::Animator* a = anim.Get()) a->SetBool("Disabled", currentState);
  Shelf(currentState ? shelfTrack : shelfLearner, false, false);
  Shelf(currentState ? shelfLearner : shelfTrack, true, false);
  // The park has no figures to look up, so the texts keep their last values.
  if (currentState) return;
  const ScoresManager* scores = ScoresManager::Instance;
  if (!scores) return;
  if (engine::ui::Text* t = drives.Get()) t->SetText(std::to_string(scores->GetTrackTotalDrives(index)));
  if (engine::ui::Text* t = totalDistance.Get()) t->SetText(drivestats::Kilometres(scores->GetTrackTotalDistance(index)));
}

void TrackDriveStats::OnEnable() {
  if (engine::Animator* a = anim.Get()) a->SetBool("Disabled", currentState);
  Shelf(shelfLearner, currentState, true);
  Shelf(shelfTrack, !currentState, true);
}
