/*
 * Runs one endless sequence that sends the robots in list order, with a random wait between
 * departures. A robot that is still switched on is out driving, so the sequence waits for it
 * instead of skipping ahead.
 */
#include "road/life/LearnerRobotsManager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "road/life/LearnerRobot.h"
#include "road/life/LearnerRobotsRoute.h"

void LearnerRobotsManager::OnCloned(const engine::CloneMap& map) {
  for (auto& r : robots) map.Remap(r);
  for (auto& r : routes) map.Remap(r);
}

void LearnerRobotsManager::Start() {
  // Both lists must have entries, because the sequence indexes them and takes a remainder by the
  // number of robots.
  if (robots.empty() || routes.empty()) {
    engine::Log::Warning("LearnerRobotsManager on '", gameObject()->name(), "': ", robots.size(), " robots and ",
                         routes.size(), " routes; nothing to send");
    return;
  }
  StartSequence("Robots", SendRobots());
}

engine::Sequence LearnerRobotsManager::SendRobots() {
  co_await engine::WaitSeconds(engine::Random::U(1.0f, 2.0f));
  while (true) {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(robots.size())) currentIndex = 0;
    LearnerRobot* robot = robots[static_cast<size_t>(currentIndex)].Get();
    if (robot && !robot->gameObject()->activeSelf()) {
      LearnerRobotsRoute* route = routes[static_cast<size_t>(engine::Random::R(0, static_cast<int>(routes.size())))].Get();
      robot->SetCar(transform().position(), route);
      // With three robots the order is 0, 1, 2, 0; the index moves on after a departure, not after
      // a wait.
      currentIndex = (currentIndex + 1) % static_cast<int>(robots.size());
      co_await engine::WaitSeconds(engine::Random::U(3.0f, 5.0f));
    } else {
      co_await engine::WaitSeconds(2.0);
    }
  }
}
