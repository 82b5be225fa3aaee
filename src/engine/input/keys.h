#pragma once
// The device controls the engine knows by name: keyboard keys, gamepad buttons and gamepad axes.
// The names are the control names used in binding paths ("<Keyboard>/leftArrow",
// "<Gamepad>/buttonSouth", "<Gamepad>/leftStick/x") and in input scripts; lookups ignore case.
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
#define KALVERO_KEYS(KEY_) \
  KEY_(A, "a") KEY_(B, "b") KEY_(C, "c") KEY_(D, "d") KEY_(E, "e") KEY_(F, "f") KEY_(G, "g") \
  KEY_(H, "h") KEY_(I, "i") KEY_(J, "j") KEY_(K, "k") KEY_(L, "l") KEY_(M, "m") KEY_(N, "n") \
  KEY_(O, "o") KEY_(P, "p") KEY_(Q, "q") KEY_(R, "r") KEY_(S, "s") KEY_(T, "t") KEY_(U, "u") \
  KEY_(V, "v") KEY_(W, "w") KEY_(X, "x") KEY_(Y, "y") KEY_(Z, "z") KEY_(Digit1, "1") \
  KEY_(Digit2, "2") KEY_(Digit3, "3") KEY_(Digit4, "4") KEY_(Digit5, "5") KEY_(Digit6, "6") \
  KEY_(Digit7, "7") KEY_(Digit8, "8") KEY_(Digit9, "9") KEY_(Digit0, "0") KEY_(Enter, "enter") \
  KEY_(Escape, "escape") KEY_(Backspace, "backspace") KEY_(Tab, "tab") KEY_(Space, "space") \
  KEY_(Minus, "minus") KEY_(Equals, "equals") KEY_(LeftBracket, "leftBracket") \
  KEY_(RightBracket, "rightBracket") KEY_(Backslash, "backslash") KEY_(Semicolon, "semicolon") \
  KEY_(Quote, "quote") KEY_(Backquote, "backquote") KEY_(Comma, "comma") KEY_(Period, "period") \
  KEY_(Slash, "slash") KEY_(F1, "f1") KEY_(F2, "f2") KEY_(F3, "f3") KEY_(F4, "f4") KEY_(F5, "f5") \
  KEY_(F6, "f6") KEY_(F7, "f7") KEY_(F8, "f8") KEY_(F9, "f9") KEY_(F10, "f10") KEY_(F11, "f11") \
  KEY_(F12, "f12") KEY_(Insert, "insert") KEY_(Home, "home") KEY_(PageUp, "pageUp") \
  KEY_(Delete, "delete") KEY_(End, "end") KEY_(PageDown, "pageDown") KEY_(RightArrow, "rightArrow") \
  KEY_(LeftArrow, "leftArrow") KEY_(DownArrow, "downArrow") KEY_(UpArrow, "upArrow") \
  KEY_(LeftCtrl, "leftCtrl") KEY_(LeftShift, "leftShift") KEY_(LeftAlt, "leftAlt") \
  KEY_(RightCtrl, "rightCtrl") KEY_(RightShift, "rightShift") KEY_(RightAlt, "rightAlt")
// clang-format on

enum class Key : int {
#define KALVERO_KEY_ENUM(id, name) id,
  KALVERO_KEYS(KALVERO_KEY_ENUM)
#undef KALVERO_KEY_ENUM
  Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

enum class GamepadButton : int {
  South,  // the bottom face button
  East,
  West,
  North,
  Select,
  Start,
  LeftStickPress,
  RightStickPress,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// Sticks run -1..1 with y positive up; triggers run 0..1.
enum class GamepadAxis : int {
  LeftStickX,
  LeftStickY,
  RightStickX,
  RightStickY,
  LeftTrigger,
  RightTrigger,
  Count
};
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);
std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::string_view GamepadAxisName(GamepadAxis axis);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);

// Case-insensitive ASCII comparison, shared by the name lookups and the asset parser.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine
