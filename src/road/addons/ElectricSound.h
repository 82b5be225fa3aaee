#pragma once
// On an electric car's model: once the run's engine sound exists, it is switched to the electric
// hum, one frame later.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class AudioClip;
}

class ElectricSound : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> electricClip;

  void Start() override;

 private:
  engine::Sequence SwitchWhenReady();
};
