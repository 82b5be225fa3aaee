#pragma once
// On the tractor's colliders: a traffic car that runs into it stops for good; anything else sets
// off the explosion when there is one (and the player earns the achievement for it). Either way
// the tractor stops where it is unless told otherwise.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}
class Tractor;

class TractorCollision : public engine::Component {
 public:
  static constexpr const char* kAchievementId = "achievement_lavender_lover";
  static constexpr const char* kAchievementTitle = "Lavender\nLover";

  TractorCollision() = default;
  TractorCollision(const TractorCollision&) = default;

  bool stopTractor = true;
  engine::Ref<Tractor> tractor;
  engine::Ref<engine::GameObject> explosion;  // may be absent

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCloned(const engine::CloneMap& map) override;
};
