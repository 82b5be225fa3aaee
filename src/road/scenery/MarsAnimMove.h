#pragma once
// A scripted promotional shot: a square full-screen picture, sound faded in, the camera rig
// drifting and rolling, a logo, the car driving in, a second logo, sound faded out. R starts over.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {
class Animator;
}

class MarsAnimMove : public engine::Component {
 public:
  bool moveIt = false;
  float speed = -1;
  engine::Ref<engine::GameObject> logo, car, otherLogo;
  engine::Ref<engine::Animator> carAnim;
  float carFirstWait = 6, carSecondWait = 6;

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence Shot();
};
