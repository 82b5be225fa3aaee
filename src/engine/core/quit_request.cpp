/*
 * Keeps one process-wide quit flag; repeated requests are logged just once until Reset clears it.
 */
#include "engine/core/quit_request.h"

#include "engine/core/log.h"

namespace engine {
namespace {
bool quitRequested = false;
}
void QuitRequest::Request() {
  if (!quitRequested) Log::Info("quit requested");
  quitRequested = true;
}
bool QuitRequest::requested() { return quitRequested; }
void QuitRequest::Reset() { quitRequested = false; }
}  // namespace engine
