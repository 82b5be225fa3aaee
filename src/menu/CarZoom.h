#pragma once
// The car picker's close-up: the selected model moves to the zoom camera's layer while the zoom
// view is open, and back to the shelves' layer after.
#include "engine/core/handle.h"
#include "menu/MenuScreens.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarZoom : public CarZoomView {
 public:
  static constexpr int kZoomLayer = 18;
  static constexpr int kShelfLayer = 9;

  engine::Ref<engine::GameObject> zoomObj, pickCamera;

  void ZoomCar() override;
  void ZoomOutCar() override;

 private:
  // The model and three levels below it, except objects tagged "nozoom".
  static void PutOnLayer(engine::Transform& model, int layer, int depth);
};
