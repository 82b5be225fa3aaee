/*
 * Shows one name at each enable and steps the index, wrapping at the end: three names give 0, 1,
 * 2, 0.
 */
#include "road/roadside/TownWelcome.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "road/roadside/SignText.h"

void TownWelcome::OnEnable() {
  if (townNames.empty()) return;
  // The index is a public field and may not fit the list, so it is checked before use.
  if (levelIndex < 0 || levelIndex >= static_cast<int>(townNames.size())) levelIndex = 0;
  signtext::ReplaceBreaks(townNames[static_cast<size_t>(levelIndex)], shown_);
  if (!signtext::SetLabel(gameObject(), shown_))
    engine::Log::Warning("TownWelcome '", gameObject()->name(), "': no label to show the name on");
  levelIndex += 1;
  if (levelIndex >= static_cast<int>(townNames.size())) levelIndex = 0;
}
