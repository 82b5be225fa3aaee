#pragma once
// The garage's twenty-segment stat bar: the stat with its upgrades filled, and the part still
// reachable by upgrades marked.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class StatsLabelGarage : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> bars, barsOn;  // twenty segments each

  void ShowLevel(int level, int upgrade);
};
