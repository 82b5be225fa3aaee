#pragma once
// The developer's network overlay: the key P shows it when hidden and hides it when shown. It sits
// among the leaderboard manager's children, so the key works in every scene.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class NetworkDebuger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> debugCanvaGO;  // the overlay (scene content)

  void Update() override;
  void ToggleDebugCanva();
  // A copy's links point into the copy.
  void OnCloned(const engine::CloneMap& map) override;
};
