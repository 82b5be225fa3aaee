#pragma once
// On the Phantom's model: a horn that sounds the first time something enters its trigger.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class PhantomHorn : public engine::Component {
 public:
  PhantomHorn() = default;
  PhantomHorn(const PhantomHorn&) = default;

  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> audioClip;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(audioSource); }
};
