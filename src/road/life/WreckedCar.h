#pragma once
// A rival's car model inside a roadside wreck, painted as the rival painted it, in the current
// location's car paint.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Material;
class Renderer;
}

class WreckedCar : public engine::Component {
 public:
  static constexpr const char* kDefaultTrack = "desert_01";
  static constexpr int kMarsSceneIndex = 8;  // the Mars location's place in the scene order

  WreckedCar() = default;
  WreckedCar(const WreckedCar&) = default;

  std::vector<engine::Ref<engine::Renderer>> carRenderers;  // the first is the main body
  int carID = -1;  // the catalogue car this model shows (-1: the fallback or not known)

  // Gives the body its own copy of the location's car material with the colour's paint; the other
  // parts share that copy.
  void SetupCar(int colorID);
  // Makes the body's own paint material (painted by SetupCar), so a model copied ahead of its
  // first rival makes nothing when it is first shown.
  void PreparePaint();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // A model shown again for another rival is painted again from the material it was built with,
  // into the paint it already has, so a reused model allocates no new material or path.
  std::shared_ptr<engine::Material> builtPaint_;
  std::shared_ptr<engine::Material> paint_;
  std::string path_;
};
