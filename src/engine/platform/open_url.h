#pragma once
// Opens a web address in the system's browser (or the store application the address names).
// Only a program with a window opens anything; headless runs and tests log the address instead.
#include <string_view>

namespace engine {

// False (with a log line) when nothing was opened.
bool OpenUrl(std::string_view url);

}  // namespace engine
