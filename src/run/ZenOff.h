#pragma once
// Switches off, once and for the rest of the scene, what has no place in a zen run: its colliders
// are disabled and its objects put away when this object is enabled while zen mode is on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class ZenOff : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Collider>> colliders;
  std::vector<engine::Ref<engine::GameObject>> objects;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
