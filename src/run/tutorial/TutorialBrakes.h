#pragma once
// The first run's brake panel: it holds the run until the player touches both halves of the
// screen within 0.12 s of real time (the brake), or presses G. It reads the touches itself, also
// while the clock stands still.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class TutorialBrakes : public engine::Component {
 public:
  static constexpr float kTogether = 0.12f;  // real seconds

  engine::Ref<engine::GameObject> delayWarning;
  float leftTouch = 0;
  float rightTouch = 0;
  bool firstTouchLeft = true;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  void LeftT();
  void RightT();

 private:
  void Done();
  void Warn();
};
