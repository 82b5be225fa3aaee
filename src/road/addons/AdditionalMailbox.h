#pragma once
// On the Mailbox's model: a damaged car shows another paint texture; a repair brings its own back.
#include <memory>

#include "engine/core/handle.h"
#include "road/addons/AdditionalBehaviour.h"

namespace engine {
class Texture;
}
class CarObject;

class AdditionalMailbox : public AdditionalBehaviour {
 public:
  AdditionalMailbox() = default;
  AdditionalMailbox(const AdditionalMailbox&) = default;

  int newTextureIndex = 0;
  engine::Ref<CarObject> carObject;
  std::shared_ptr<engine::Texture> newTexture;  // none when the location has no such texture

  void Start() override;
  void AddDamage(int value) override;
  void OnCloned(const engine::CloneMap& map) override;
};
