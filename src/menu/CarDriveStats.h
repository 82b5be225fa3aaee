#pragma once
// The statistics panel of the selected car, refreshed whenever it is shown.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

class CarDriveStats : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> drives, totalDistance, averageDistance, totalPoints, averagePoints;

  void OnEnable() override;
};
