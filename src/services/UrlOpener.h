#pragma once
// Opens the store and web pages the game links to. The local form hands http(s) addresses to the
// system browser when there is a window, and only logs them headless; anything else is refused.
#include <string>

namespace services {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the address was handed on (or, headless, logged as it would have been).
  virtual bool Open(const std::string& url) = 0;
  static bool SafeWebAddress(const std::string& url);
};

class SystemBrowser final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace services
