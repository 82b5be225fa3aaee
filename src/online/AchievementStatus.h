#pragma once
// One achievement's local state, as the achievement wall and the stored list show it.
#include <string>

class AchievementStatus {
 public:
  std::string name;  // the title; "\n" breaks it into lines
  std::string description;
  bool status = false;  // unlocked
  bool hidden = false;  // shown as "???" while locked
  int value = 0;        // steps done; may pass `steps`
  int steps = 1;        // steps needed

  AchievementStatus(std::string name_, std::string description_, bool status_, bool hidden_, int value_, int steps_)
      : name(std::move(name_)), description(std::move(description_)), status(status_), hidden(hidden_), value(value_),
        steps(steps_) {}
};
