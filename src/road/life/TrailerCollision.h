#pragma once
// On a trailer's load: when something hits it, the loose piece it stands for is let go into the
// world with a thud, and the load piece itself disappears.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

class TrailerCollision : public engine::Component {
 public:
  TrailerCollision() = default;
  TrailerCollision(const TrailerCollision&) = default;

  engine::Ref<engine::GameObject> otherObj;  // released on impact; may be absent
  engine::Ref<engine::AudioSource> audioS;
  std::shared_ptr<engine::AudioClip> hitClip;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCloned(const engine::CloneMap& map) override;
};
