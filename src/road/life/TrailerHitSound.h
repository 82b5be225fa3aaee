#pragma once
// On a loose trailer piece: an impact sound as loud as the hit, at most one every 0.1 s. Of two
// such pieces hitting each other only the lighter one sounds.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class TrailerHitSound : public engine::Component {
 public:
  TrailerHitSound() = default;
  TrailerHitSound(const TrailerHitSound&) = default;

  engine::Ref<engine::AudioSource> audioS;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  float treshhold = 0;  // game time of the last sound

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCloned(const engine::CloneMap& map) override;
};
