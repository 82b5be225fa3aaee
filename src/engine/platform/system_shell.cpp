/*
 * Passes addresses and the screen saver choice to SDL, but only once its video subsystem is up.
 */
#include "engine/platform/system_shell.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine::shell {
namespace {
int g_sleepTimeout = kSystemSetting;
bool WindowSystemUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool OpenUrl(const std::string& url) {
  if (!WindowSystemUp()) return false;
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("the browser could not be opened for ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

void SetSleepTimeout(int code) {
  // Stored before the window check, so SleepTimeout reports it headless too.
  g_sleepTimeout = code;
  if (!WindowSystemUp()) return;
  // Any code but -1 lets the screen saver run.
  if (code == kNeverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

int SleepTimeout() { return g_sleepTimeout; }

}  // namespace engine::shell
