/*
 * Copies three long descriptions per level out of the level table at construction, then fills and
 * opens the panel on request. The level, the title and the challenge type come from
 * LevelingManager, so its levels and the table must share the same order.
 */
#include "run/ChallengeDescription.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "run/LevelTable.h"
#include "run/LevelingManager.h"

ChallengeDescription* ChallengeDescription::Instance = nullptr;

ChallengeDescription::ChallengeDescription() {
  challengeDescriptions.reserve(level_table::kLevels);
  for (const level_table::LevelRow& row : level_table::kLevelsTable)
    challengeDescriptions.push_back({row[0].description, row[1].description, row[2].description});
}

void ChallengeDescription::Awake() {
  if (!Instance) Instance = this;
}

void ChallengeDescription::OnDestroy() {
  // A duplicate that is destroyed does not clear the pointer held by the first instance.
  if (Instance == this) Instance = nullptr;
}

void ChallengeDescription::OnCloned(const engine::CloneMap& map) {
  map.Remap(challTitle);
  map.Remap(challDescr);
  map.Remap(driftButton);
  map.Remap(challengePanel);
}

void ChallengeDescription::ShowDescription(int challenge) {
  const LevelingManager* manager = LevelingManager::Instance;
  if (!manager) return;
  const int level = manager->currentLevel;
  // Past the last level there is no row to read: the lines that lead here are hidden then.
  if (level < 0 || level >= static_cast<int>(challengeDescriptions.size()) || challenge < 0 || challenge > 2) return;
  if (engine::ui::Text* t = challTitle.Get()) t->SetText(manager->ChallengeDescription(challenge));
  if (engine::ui::Text* t = challDescr.Get())
    t->SetText(challengeDescriptions[static_cast<size_t>(level)][static_cast<size_t>(challenge)]);
  // The range test above uses the description count, so levels needs a row for each described
  // level.
  const bool drift = manager->levels[static_cast<size_t>(level)][static_cast<size_t>(challenge)].challenge ==
                     ChallengeType::Drift;
  // Set both ways, so a button left from a drift challenge is hidden for the next one.
  if (engine::GameObject* b = driftButton.Get()) b->SetActive(drift);
  // Shown last, once the texts and the button are already set.
  if (engine::GameObject* p = challengePanel.Get()) p->SetActive(true);
}
