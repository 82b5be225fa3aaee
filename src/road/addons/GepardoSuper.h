#pragma once
// On the Gepardo's model: the super body and wheels replace the standard ones once car 3 is
// unlocked and its cool variant chosen. The visible wheel set is the one named "Wheels", which the
// model's animations drive.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class GepardoSuper : public engine::Component {
 public:
  static constexpr int kCar = 3;

  GepardoSuper() = default;
  GepardoSuper(const GepardoSuper&) = default;

  engine::Ref<engine::GameObject> standardBody, superBody, standardWheels, superWheels;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence ResetAnimator();
};
