#pragma once
// The run scene's pools of caps and super caps, built once when the scene begins and reused, and
// its section markers, one per difficulty stage. The road takes its pickups from here when it
// lays cap runs and section changes; the cap magnet scans the pickups in use.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class PowerupManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  static PowerupManager* Instance;

  // --- content ---
  ObjectRef coin;                // template of a cap
  ObjectRef scoin;               // template of a super cap
  std::vector<ObjectRef> rockets;  // the section marker of each difficulty stage
  int coinCount = 12;            // caps and super caps built when the scene begins

  // The built pickups; they grow when every item is in use and never shrink.
  std::vector<ObjectRef> coins, scoins;

  PowerupManager() = default;
  PowerupManager(const PowerupManager&) = default;

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // A free cap switched on at the position (its collider on), or a new one when all are in use;
  // null without a template.
  engine::GameObject* GetNewCoin(const engine::Vec3& position);
  // The same for super caps, except that a reused one waits with its collider off until revealed.
  engine::GameObject* GetNewSCoin(const engine::Vec3& position);
  // The stage's marker, moved to the position and switched on; null for a stage without one.
  engine::GameObject* GetNewRocket(const engine::Vec3& position, int diff);
  // Every cap, super cap and marker off.
  void ResetAll();
  // Fills `out` with the caps in use followed by the super caps in use, each in list order, and
  // returns how many of them are caps.
  int GetCloseCoins(std::vector<engine::GameObject*>& out) const;

 private:
  void Build(const ObjectRef& original, std::vector<ObjectRef>& pool);
  engine::GameObject* Take(const ObjectRef& original, std::vector<ObjectRef>& pool, const engine::Vec3& position,
                           bool colliderOn);
};
