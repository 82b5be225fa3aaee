/*
 * Hands out pickups from two pools so that a run seldom has to create objects. Awake fills the
 * pools with switched-off copies, and Take reuses the first switched-off item or adds a new one
 * when none is free. An item's own active flag is the only record of its use, so switching it off,
 * as ResetAll does, returns it to the pool. Section markers are not copied: the same object is
 * moved at each request.
 */
#include "car/PowerupManager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

PowerupManager* PowerupManager::Instance = nullptr;

namespace {
void SetColliders(engine::GameObject& object, bool on) {
  if (auto* collider = object.GetComponent<engine::Collider>()) collider->SetEnabled(on);
}
}  // namespace

void PowerupManager::Awake() {
  Instance = this;
  if (coinCount < 0) {
    engine::Log::Warning("PowerupManager: coinCount ", coinCount, " is below zero; no caps are built ahead");
    // Must come before the casts below: a negative count turned into size_t would ask for an
    // enormous reservation.
    coinCount = 0;
  }
  // Room for twice the count: with 12 built ahead, the pool can grow to 24 before its storage has
  // to move.
  coins.reserve(static_cast<size_t>(coinCount) * 2);
  scoins.reserve(static_cast<size_t>(coinCount) * 2);
  Build(coin, coins);
  Build(scoin, scoins);
}

void PowerupManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PowerupManager::OnCloned(const engine::CloneMap& map) {
  map.Remap(coin);
  map.Remap(scoin);
  for (ObjectRef& rocket : rockets) map.Remap(rocket);
  for (ObjectRef& item : coins) map.Remap(item);
  for (ObjectRef& item : scoins) map.Remap(item);
}

void PowerupManager::Build(const ObjectRef& original, std::vector<ObjectRef>& pool) {
  const engine::GameObject* source = original.Get();
  if (!source) {
    engine::Log::Warning("PowerupManager: a pickup template is missing; that pool stays empty");
    return;
  }
  for (int i = 0; i < coinCount; ++i) {
    engine::GameObject* copy =
        engine::World::Get().Instantiate(source, engine::Vec3(0), engine::IdentityQuat(), &transform());
    // A failed copy ends the build with a shorter pool; Take adds items later as they are needed.
    if (!copy) return;
    copy->SetActive(false);
    pool.push_back(copy);
  }
}

engine::GameObject* PowerupManager::Take(const ObjectRef& original, std::vector<ObjectRef>& pool,
                                         const engine::Vec3& position, bool colliderOn) {
  for (ObjectRef& ref : pool) {
    engine::GameObject* item = ref.Get();
    // activeSelf is asked, not activeInHierarchy: an item under a switched-off parent still counts
    // as in use. References that no longer resolve are passed over and stay in the list.
    if (!item || item->activeSelf()) continue;
    item->SetActive(true);
    SetColliders(*item, colliderOn);
    item->transform().SetPosition(position);
    return item;
  }
  const engine::GameObject* source = original.Get();
  if (!source) {
    engine::Log::Warning("PowerupManager: no pickup template; nothing placed");
    return nullptr;
  }
  // Every item is in use: one more, with the template's collider state; switched on even when
  // the template itself is kept switched off in the scene.
  engine::GameObject* copy = engine::World::Get().Instantiate(source, position, engine::IdentityQuat(), &transform());
  if (!copy) return nullptr;
  copy->SetActive(true);
  pool.push_back(copy);
  return copy;
}

engine::GameObject* PowerupManager::GetNewCoin(const engine::Vec3& position) { return Take(coin, coins, position, true); }

engine::GameObject* PowerupManager::GetNewSCoin(const engine::Vec3& position) {
  // Its hidden cap reveals it (switches its collider on) once the group's caps are taken.
  return Take(scoin, scoins, position, false);
}

engine::GameObject* PowerupManager::GetNewRocket(const engine::Vec3& position, int diff) {
  // The range is checked before the cast and the access: with three markers, stages 0 to 2 are
  // accepted, and -1 or 3 gives null. An empty entry ends the same way.
  engine::GameObject* rocket =
      diff >= 0 && diff < static_cast<int>(rockets.size()) ? rockets[static_cast<size_t>(diff)].Get() : nullptr;
  if (!rocket) {
    engine::Log::Warning("PowerupManager: no section marker for stage ", diff);
    return nullptr;
  }
  // Moved while still off if it was off, so it does not appear at its old place first. A second
  // request for the same stage takes the marker away from where it stood.
  rocket->transform().SetPosition(position);
  rocket->SetActive(true);
  return rocket;
}

void PowerupManager::ResetAll() {
  for (std::vector<ObjectRef>* pool : {&coins, &scoins, &rockets})
    for (ObjectRef& ref : *pool)
      if (engine::GameObject* item = ref.Get()) item->SetActive(false);
}

int PowerupManager::GetCloseCoins(std::vector<engine::GameObject*>& out) const {
  out.clear();
  for (const ObjectRef& ref : coins)
    if (engine::GameObject* item = ref.Get(); item && item->activeInHierarchy()) out.push_back(item);
  // Counted between the two loops, so the result is also the index of the first super cap: with 3
  // caps and 2 super caps it returns 3, and entries 3 and 4 are the super caps.
  const int caps = static_cast<int>(out.size());
  for (const ObjectRef& ref : scoins)
    if (engine::GameObject* item = ref.Get(); item && item->activeInHierarchy()) out.push_back(item);
  return caps;
}
