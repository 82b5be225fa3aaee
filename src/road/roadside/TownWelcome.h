#pragma once
// A smaller town label that shows the next of its names each time it is switched on.
#include <string>
#include <vector>

#include "engine/core/component.h"

class TownWelcome : public engine::Component {
 public:
  std::vector<std::string> townNames;
  int levelIndex = 0;  // next name to show

  void OnEnable() override;

 private:
  std::string shown_;
};
