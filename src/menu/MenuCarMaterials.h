#pragma once
// All the menu cars on the shelves, in car index order: their paint, and the showcase of the
// selected car, which bobs and turns while it is owned.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}
class MenuCarMaterial;

class MenuCarMaterials : public engine::Component {
 public:
  static MenuCarMaterials* Instance;
  static constexpr float kRestYaw = 35;

  std::vector<engine::Ref<MenuCarMaterial>> carMaterials;  // by car index
  std::vector<engine::Ref<engine::GameObject>> carBodies;    // plain body at 2i, cool body at 2i + 1
  std::vector<engine::Ref<engine::GameObject>> carParents;
  float globalSpeed = 0.5f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Every menu car shows the texture of its selected paint.
  void SetCarColors();
  // The height of the selected car's bob at a game time.
  float BobHeight(double time) const;
};
