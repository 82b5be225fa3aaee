/*
 * Builds the avatar grid from a template and the player's record, then moves a cursor over it. A
 * photo's place in the list is its avatar index, which the lookups and the unlocking rely on. A
 * cursor of -1 means that no photo is picked; the four paging methods go through Step, which moves
 * the highlight along with the index.
 */
#include "menu/PhotoList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "menu/PhotoPined.h"

void PhotoList::Awake() {
  PlayerManager* player = PlayerManager::Instance;
  engine::GameObject* asset = photoAsset.Get();
  if (!player || !asset) {
    engine::Log::Warning("PhotoList: no player record or photo template; the wall stays empty");
  } else {
    // Sized before the loop so that slot and avatar index agree even if a copy has no PhotoPined;
    // GetPhotoPin then gives null for that slot.
    photos.assign(static_cast<size_t>(player->avatarNumber), {});
    const int current = player->playerAvatarIndex;
    for (int i = 0; i < player->avatarNumber; ++i) {
      engine::GameObject* copy = engine::World::Get().Instantiate(asset, &transform());
      copy->SetActive(true);
      const float x = static_cast<float>(i);
      // With the default layout photo 7 is column 2 of row 1: x = 6 - 3 * 2 = 0 and y = -2.5 - 3.5
      // = -6.
      newPosition = {firstPos.x + moveX * std::fmod(x, elementsInRow),
                     firstPos.y + moveY * std::floor(x / elementsInRow), firstPos.z};
      copy->transform().SetLocalPosition(newPosition);
      PhotoPined* photo = copy->GetComponent<PhotoPined>();
      photos[static_cast<size_t>(i)] = photo;
      if (!photo) continue;
      photo->SetPhoto(i, player->GetAvatarPrice(i));
      if (i == current) photo->SetPhotoActive(true);
      photo->SetPhotoStatus(player->GetAvatarStatus(i));
    }
    transform().Rotate(engine::Vec3(0, 180, 0));
  }
  if (ScoresManager* scores = ScoresManager::Instance) {
    if (engine::ui::Text* t = totalDrives.Get()) t->SetText(std::to_string(scores->GetTotalDrives()));
    if (engine::ui::Text* t = totalDistance.Get()) {
      char buffer[48];
      std::snprintf(buffer, sizeof buffer, "%.1f km", static_cast<double>(scores->GetTotalDistance()));
      t->SetText(buffer);
    }
  }
  if (CarsManager* cars = CarsManager::Instance)
    if (engine::ui::Text* t = totalCars.Get()) t->SetText(std::to_string(cars->GetUnlockCount()));
}

void PhotoList::OnEnable() { UnpickPhoto(); }

PhotoPined* PhotoList::GetPhotoPin(int index) const {
  if (index < 0 || index >= static_cast<int>(photos.size())) return nullptr;
  return photos[static_cast<size_t>(index)].Get();
}

// Clamps to the ends instead of wrapping: with 7 photos, a step of 5 from photo 3 stops at 6. An
// empty wall returns the cursor unchanged, which may be -1.
int PhotoList::Step(int by) {
  if (photos.empty()) return activeKeyIndex;
  if (PhotoPined* p = GetPhotoPin(activeKeyIndex)) p->SetPhotoPicked(false);
  activeKeyIndex = std::clamp(activeKeyIndex + by, 0, static_cast<int>(photos.size()) - 1);
  if (PhotoPined* p = GetPhotoPin(activeKeyIndex)) p->SetPhotoPicked(true);
  return activeKeyIndex;
}

int PhotoList::NextPhoto() { return Step(1); }
int PhotoList::PrevPhoto() { return Step(-1); }
int PhotoList::PageUpPhoto() { return Step(activeKeyIndex < 0 ? -1 : -5); }
// With no cursor a step of 5 would land on photo 4 (-1 + 5), so the first press moves by 1 to
// photo 0.
int PhotoList::PageDownPhoto() { return Step(activeKeyIndex < 0 ? 1 : 5); }

void PhotoList::UnpickPhoto() {
  if (PhotoPined* p = GetPhotoPin(activeKeyIndex)) p->SetPhotoPicked(false);
  activeKeyIndex = -1;
}

bool PhotoList::AvatarUnlocked(int index) const {
  const PhotoPined* p = GetPhotoPin(index);
  return p && p->isUnlocked;
}

// Changes the photo alone; the player's record is unlocked separately by the buyer.
void PhotoList::UnlockPhoto(int index) {
  if (PhotoPined* p = GetPhotoPin(index)) {
    p->SetPhotoActive(true);
    p->SetPhotoStatus(true);
  }
}

void PhotoList::OnCloned(const engine::CloneMap& map) {
  map.Remap(photoAsset);
  map.Remap(totalDrives);
  map.Remap(totalDistance);
  map.Remap(totalCars);
  for (auto& p : photos) map.Remap(p);
}
