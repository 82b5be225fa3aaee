#include "run/DriftDescription.h"

#include "engine/core/game_object.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool show) {
  if (engine::GameObject* object = o.Get()) object->SetActive(show);
}
}  // namespace

void DriftDescription::OnEnable() {
  Show(descriptions[0], true);
  // Switching the object off ends the cycle; the next showing begins again at the first step.
  StartSequence("DriftCycle", Cycle());
}

void DriftDescription::OnCloned(const engine::CloneMap& map) {
  for (auto& d : descriptions) map.Remap(d);
}

engine::Sequence DriftDescription::Cycle() {
  for (int step = 0;; step = (step + 1) % 3) {
    if (step == 0) {
      Show(descriptions[1], false);
      Show(descriptions[2], false);
    } else {
      Show(descriptions[static_cast<size_t>(step)], true);
    }
    co_await engine::WaitSeconds(kStepSeconds);
  }
}
