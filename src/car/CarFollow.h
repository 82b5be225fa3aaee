#pragma once
// The run scene's chase camera rig. Least form until the camera arrives: it keeps the follow
// points and the mode it was put in.
#include "engine/core/component.h"

namespace engine {
class Transform;
}

class CarFollow : public engine::Component {
 public:
  static CarFollow* Instance;

  engine::Transform* carFollower = nullptr;
  engine::Transform* carFollowerClose = nullptr;
  bool cameraRenders = false;
  bool introMode = false;

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  void SetupCamera(engine::Transform* cf, engine::Transform* cfc) {
    carFollower = cf;
    carFollowerClose = cfc ? cfc : cf;
  }
  void ResetCamera() {}
  void ChaseCamReset() {}
  void RenderCamera(bool camRender) { cameraRenders = camRender; }
  void SetCamCont() { introMode = false; }
  void SetCamContIntro() { introMode = true; }
};
