/*
 * Enabling starts an endless sequence that walks an index round the child list collected in Awake
 * and sets each light on or off by it.
 */
#include "road/scenery/TreeLights.h"

void TreeLights::Awake() {
  lights.clear();
  for (engine::Transform* child : transform().children()) lights.emplace_back(child->gameObject());
}

void TreeLights::OnEnable() { StartSequence("LightsRunning", LightsRunning()); }

engine::Sequence TreeLights::LightsRunning() {
  size_t index = 0;
  while (true) {
    for (size_t i = 0; i < lights.size(); ++i)
      if (engine::GameObject* l = lights[i].Get()) l->SetActive(i == index);
    index += 1;
    // With no children the index stays at 0.
    if (index >= lights.size()) index = 0;
    co_await engine::WaitSeconds(1.0);
  }
}
