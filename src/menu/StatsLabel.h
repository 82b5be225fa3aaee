#pragma once
// The car picker's nine-segment stat bar.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class StatsLabel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> bars;  // nine segments

  // Segment i shows from level 2i + 3 on.
  void ShowLevel(int level);
};
