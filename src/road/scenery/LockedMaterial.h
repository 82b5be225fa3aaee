#pragma once
// On a rendered object that has a locked look (a track the player does not own yet).
#include <memory>

#include "engine/core/component.h"

namespace engine {
class Material;
}

class LockedMaterial : public engine::Component {
 public:
  std::shared_ptr<engine::Material> standardMaterial, lockedMaterial;

  void ChangeLocked(bool locked);
};
