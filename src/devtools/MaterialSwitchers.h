#pragma once
// The test scenes' material switchers: one chosen by index from a button, one flipped by a tap on
// the object itself.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class Material;
}

class TempMenuCar : public engine::Component {
 public:
  std::shared_ptr<engine::Material> mat0, mat1;
  // 1 gives mat1, 0 gives mat0; anything else changes nothing.
  void SwitchMat(int index);
};

class DemoMatChange : public engine::Component {
 public:
  std::shared_ptr<engine::Material> mat1, mat2;
  bool isMat1 = true;

  void Update() override;
  // A press on the object's collider.
  void OnPressed();
};
