/*
 * Hands an answer to the current world's deferred work; without a world it is logged and dropped,
 * never run.
 */
#include "services/CallbackQueue.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace services {

void CallbackQueue::Post(std::function<void()> answer) {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::Log::Warning("services: an answer arrived with no world to deliver it; dropped");
    return;
  }
  world->Defer(std::move(answer));
}

}  // namespace services
