/*
 * Builds the results list by merging the player's run into the rivals the tracker collected, then
 * creating one row object for each record that survives the cut. The merge edits the tracker's set
 * in place, so everything already in it counts as passed; the tracker empties that set on a
 * restart outside the tutorial. Without a tracker the view falls back to a private list that holds
 * just the player's run.
 */
#include "online/LeaderboardView.h"

#include "catalogue/PlayerManager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "online/LeaderboardEntry.h"
#include "online/NextPlayerController.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
void Show(const engine::Ref<engine::ui::Text>& text, bool on) {
  if (engine::ui::Text* t = text.Get()) t->gameObject()->SetActive(on);
}
}  // namespace

// Only exactly 1 takes the singular: 1 gives "1 Driver!", 3 gives "3 Drivers!".
std::string LeaderboardView::PassedMessage(int passed) {
  return "You've managed to overtake " + std::to_string(passed) + " Driver" + (passed == 1 ? "" : "s") + "!";
}

void LeaderboardView::ShowLeaderboard(const ScoreData& score, int capsBonus) {
  // 1
  gameObject()->SetActive(true);
  if (engine::GameObject* content = entriesContent.Get()) {
    // A copy of the child list, so destroying rows cannot disturb the loop that walks it.
    const std::vector<engine::Transform*> rows = content->transform().children();
    for (engine::Transform* row : rows) {
      row->gameObject()->SetActive(false);  // gone from this frame's picture already
      engine::GameObject::Destroy(row->gameObject());
    }
  }
  Show(loadingObject, true);
  // 2
  currentScore = score;
  nameFilter = NameFilterFactory::MakeNameFilter();
  // 3: the tracker's set itself, so its count must be read before this.
  NextPlayerController* tracker = npcs.Get();
  ScoreSet& set = tracker ? tracker->GetPassedScores() : ownSet_;
  // The private list outlives a showing, so the record added last time is dropped here and the
  // passed count comes out as 0.
  if (!tracker) set.scores.clear();
  const int passed = static_cast<int>(set.scores.size());
  // 4
  set.scores.push_back(currentScore);
  // Sorting must precede the cut, so that the lowest scores are the ones lost. With 8 rivals
  // passed the set holds 9 records and the bottom two go, yet the message still says 8.
  set.SortDescending();
  // 5
  const bool cut = set.scores.size() > kMaxRows;
  if (cut) set.scores.resize(kMaxRows);
  Show(fewMore, cut);
  // 6
  const bool overtook = set.scores.size() >= 2;
  // The player's own record is in the set by now, so a size of 2 means at least one rival was
  // passed.
  Show(notPassedInfo, !overtook);
  Show(notPassedInfoBottom, !overtook);
  Show(passedInfo, overtook);
  Show(passedBonus, overtook);
  if (overtook) {
    if (engine::ui::Text* t = passedInfo.Get()) t->SetText(PassedMessage(passed));
    if (engine::ui::Text* t = passedBonus.Get()) t->SetText("+" + std::to_string(capsBonus));
  }
  // 7
  Show(loadingObject, false);
  // 8
  DisplayScores(set);
}

void LeaderboardView::DisplayScores(const ScoreSet& set) {
  const LeaderboardEntry* prefab = entryPrefab.Get();
  engine::GameObject* content = entriesContent.Get();
  if (!prefab || !content) return;
  // Without a player manager the id stays empty, and the check below then colours no row.
  const std::string ownId = PlayerManager::Instance ? PlayerManager::Instance->GetPlayerId() : std::string();
  for (size_t i = 0; i < set.scores.size(); ++i) {
    const ScoreData& record = set.scores[i];
    engine::GameObject* row = engine::World::Get().Instantiate(prefab->gameObject(), &content->transform());
    const float at = static_cast<float>(i);
    // The third row (i = 2) lands at x = 105 - 18 = 87 and y = -100.
    if (engine::ui::RectTransform* rect = engine::ui::RectOf(row)) rect->SetAnchoredPosition({kFirstRowX - kRowShiftX * at, -kRowHeight * at});
    auto* entry = row->GetComponent<LeaderboardEntry>();
    if (!entry) continue;
    entry->ShowEntry(record, static_cast<int>(i) + 1, nameFilter.get());
    // An earlier score of the same player is the player's too.
    if (!ownId.empty() && record.user_id == ownId) entry->SetNameColor(kOwnRowColor);
  }
}

void LeaderboardView::CloseLeaderboard() { gameObject()->SetActive(false); }

void LeaderboardView::OnCloned(const engine::CloneMap& map) {
  map.Remap(entryPrefab);
  map.Remap(entriesContent);
  map.Remap(loadingObject);
  map.Remap(npcs);
  map.Remap(notPassedInfo);
  map.Remap(notPassedInfoBottom);
  map.Remap(passedInfo);
  map.Remap(passedBonus);
  map.Remap(fewMore);
}
