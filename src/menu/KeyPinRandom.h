#pragma once
// A key's pin with one of several shapes, set at a slight random angle.
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Mesh;
}

class KeyPinRandom : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Mesh>> pinMeshes;
  void Start() override;
};
