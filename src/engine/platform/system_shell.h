#pragma once
// The desktop around the game: opening a web address in the system browser, and whether the screen
// may dim while the game runs. Both act only where a window system is up (not headless).
#include <string>

namespace engine::shell {

// True when the address was handed to the system browser; false headless or when it failed.
bool OpenUrl(const std::string& url);

// The phone-style sleep codes: -1 never sleep, -2 the system's own setting.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSetting = -2;
void SetSleepTimeout(int code);
int SleepTimeout();

}  // namespace engine::shell
