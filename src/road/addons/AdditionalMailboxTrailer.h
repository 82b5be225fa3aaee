#pragma once
// On the Mailbox's model: its two trailers drop off as the car takes damage (the second at more
// than 3, the first at more than 7), each leaving a burst of debris; a repair brings both back.
#include "engine/core/handle.h"
#include "road/addons/AdditionalBehaviour.h"

namespace engine {
class GameObject;
}

class AdditionalMailboxTrailer : public AdditionalBehaviour {
 public:
  AdditionalMailboxTrailer() = default;
  AdditionalMailboxTrailer(const AdditionalMailboxTrailer&) = default;

  engine::Ref<engine::GameObject> trailer1, trailer2, trailer1Particles, trailer2Particles;

  void AddDamage(int value) override;
  void OnCloned(const engine::CloneMap& map) override;
};
