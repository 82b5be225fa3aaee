/*
 * Checks a web address and hands it to the system browser; Open runs SafeWebAddress before the
 * shell call, and a refused address is logged without its text.
 */
#include "services/UrlOpener.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/system_shell.h"

namespace services {

bool UrlOpener::SafeWebAddress(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  return web && url.size() <= 2048 && std::all_of(url.begin(), url.end(), [](char c) {
           auto u = static_cast<unsigned char>(c);
           return u > 0x20 && u < 0x7f;
         });
}

bool SystemBrowser::Open(const std::string& url) {
  if (!SafeWebAddress(url)) {
    engine::Log::Warning("web page: not an http(s) address, not opened");
    return false;
  }
  if (engine::shell::OpenUrl(url)) {
    engine::Log::Info("web page: opened ", url, " in the browser");
    return true;
  }
  engine::Log::Info("web page: would open ", url, " (no window here)");
  return true;
}

}  // namespace services
