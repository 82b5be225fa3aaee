/*
 * Builds a grid of achievement entries from one template and moves a highlight over it. Awake
 * fills keychains in the order of the achievement table, and OnEnable walks the table in that same
 * order, so the position in the table is the only link between a status and its entry. The moves
 * go through Step, which keeps activeKeyIndex within the list.
 */
#include "menu/AchList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "menu/AchKeychain.h"
#include "online/GPGSNames.h"

engine::Vec3 AchList::GridPosition(int index) const {
  const float x = static_cast<float>(index);
  // With the default fields, index 7 is column 2 of row 1: x = 6 - 3 * 2 = 0 and y = 3 - 4 * 1 =
  // -1.
  return {firstPos.x + moveX * std::fmod(x, elementsInRow), firstPos.y + moveY * std::floor(x / elementsInRow),
          firstPos.z};
}

void AchList::Awake() {
  engine::GameObject* asset = achAsset.Get();
  if (!asset) {
    engine::Log::Warning("AchList: no entry template; the wall stays empty");
    return;
  }
  keychains.assign(GPGSNames::achievementName.size(), {});
  int x = 0;
  for (const auto& [id, status] : GPGSNames::achievementName) {
    engine::GameObject* copy = engine::World::Get().Instantiate(asset, &transform());
    copy->SetActive(true);
    newPosition = GridPosition(x);
    copy->transform().SetLocalPosition(newPosition);
    AchKeychain* entry = copy->GetComponent<AchKeychain>();
    // The slot is filled even when the copy has no AchKeychain, so later entries keep their table
    // position.
    keychains[static_cast<size_t>(x)] = entry;
    // An unlocked achievement is never hidden.
    if (entry)
      entry->SetAchievement(status.name, status.hidden && !status.status, AchKeychain::Progress(status.value, status.steps),
                            status.description);
    ++x;
  }
  transform().Rotate(engine::Vec3(0, 180, 0));
}

void AchList::OnEnable() {
  size_t x = 0;
  for (const auto& [id, status] : GPGSNames::achievementName) {
    // The list is shorter than the table when Awake found no template.
    if (x >= keychains.size()) break;
    if (AchKeychain* entry = keychains[x].Get()) entry->SetAchievementStatus(status.status);
    ++x;
  }
  // The old highlight has to go off before the index is cleared, because GetCurrent finds the
  // entry through it.
  if (activeKeyIndex >= 0)
    if (AchKeychain* current = GetCurrent()) current->SetAchActive(false);
  activeKeyIndex = -1;
}

int AchList::Step(int by) {
  if (keychains.empty()) return activeKeyIndex;
  if (activeKeyIndex >= 0)
    if (AchKeychain* current = GetCurrent()) current->SetAchActive(false);
  // Moves stop at the ends and do not wrap. From -1, a step of 1 or -1 lands on entry 0, and a
  // step of 5 on entry 4.
  activeKeyIndex = std::clamp(activeKeyIndex + by, 0, static_cast<int>(keychains.size()) - 1);
  if (AchKeychain* current = GetCurrent()) current->SetAchActive(true);
  return activeKeyIndex;
}

int AchList::NextAch() { return Step(1); }
int AchList::PrevAch() { return Step(-1); }
int AchList::PageUpAch() { return Step(-5); }
int AchList::PageDownAch() { return Step(5); }

AchKeychain* AchList::GetCurrent() {
  if (activeKeyIndex < 0 || activeKeyIndex >= static_cast<int>(keychains.size())) return nullptr;
  return keychains[static_cast<size_t>(activeKeyIndex)].Get();
}

void AchList::WobbleAll(float positionX, float positionY, float speed) {
  for (auto& k : keychains)
    if (AchKeychain* entry = k.Get()) entry->Wobble(positionX, positionY, speed);
}

void AchList::OnCloned(const engine::CloneMap& map) {
  map.Remap(achAsset);
  for (auto& k : keychains) map.Remap(k);
}
