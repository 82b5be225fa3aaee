#pragma once
// Sends the learner park's robots out one after another from the manager's own position, each on
// a route picked at random.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class LearnerRobot;
class LearnerRobotsRoute;

class LearnerRobotsManager : public engine::Component {
 public:
  LearnerRobotsManager() = default;
  LearnerRobotsManager(const LearnerRobotsManager&) = default;

  std::vector<engine::Ref<LearnerRobot>> robots;
  std::vector<engine::Ref<LearnerRobotsRoute>> routes;
  int currentIndex = 0;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence SendRobots();
};
