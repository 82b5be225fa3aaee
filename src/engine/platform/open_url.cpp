/*
 * Hands an address to SDL only while the event pump is active, and otherwise just logs it.
 */
#include "engine/platform/open_url.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/platform/sdl_events.h"

namespace engine {

bool OpenUrl(std::string_view url) {
  // SDL_OpenURL needs a terminated string, which a string_view doesn't promise.
  const std::string address(url);
  if (!SdlEvents::active()) {
    Log::Info("open address (no window): ", address);
    return false;
  }
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("cannot open ", address, ": ", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
