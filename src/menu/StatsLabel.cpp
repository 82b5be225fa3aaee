/*
 * Lights segments by level: level 7 shows segments 0, 1 and 2.
 */
#include "menu/StatsLabel.h"

#include "engine/core/game_object.h"

void StatsLabel::ShowLevel(int level) {
  for (size_t i = 0; i < bars.size(); ++i)
    if (engine::GameObject* o = bars[i].Get()) o->SetActive(level >= 2 * static_cast<int>(i) + 3);
}
