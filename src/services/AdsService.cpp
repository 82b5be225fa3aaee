/*
 * Answers initialisation with a log line and, if a listener was given, one Error event with an
 * empty placement. The event is queued, so Initialize returns before the listener hears it.
 */
#include "services/AdsService.h"

#include "engine/core/log.h"
#include "services/CallbackQueue.h"

namespace services {

void NoAdsService::Initialize(const std::string& gameId, bool testMode, Listener listener) {
  engine::Log::Info("advertising: no advertising service on this machine (game id '", gameId, "', test mode ",
                    testMode ? "on" : "off", "); no placement will ever be ready");
  if (!listener) return;
  CallbackQueue::Post([listener = std::move(listener)] {
    listener(AdEvent::Error, std::string(), "no advertising service on this machine");
  });
}

}  // namespace services
