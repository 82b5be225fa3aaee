/*
 * Splits the bar into two sets that do not overlap: with level 6 and upgrade 2, bars shows
 * segments 0 to 8 and barsOn 9 to 11.
 */
#include "menu/StatsLabelGarage.h"

#include "engine/core/game_object.h"

void StatsLabelGarage::ShowLevel(int level, int upgrade) {
  const int filled = level + upgrade;
  for (size_t j = 0; j < bars.size(); ++j)
    if (engine::GameObject* o = bars[j].Get()) o->SetActive(static_cast<int>(j) <= filled);
  for (size_t j = 0; j < barsOn.size(); ++j)
    if (engine::GameObject* o = barsOn[j].Get()) {
      const int at = static_cast<int>(j);
      o->SetActive(filled < at && at <= level + 5);
    }
}
