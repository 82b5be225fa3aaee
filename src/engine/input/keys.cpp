/*
 * Maps keys, gamepad buttons and gamepad axes to their control names and back. An enum value is
 * the index into its name table, so naming is a bounds-checked array read, while the reverse is a
 * linear search through the same table that ignores ASCII case.
 */
#include "engine/input/keys.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
#define KALVERO_KEY_NAME(id, name) name,
    KALVERO_KEYS(KALVERO_KEY_NAME)
#undef KALVERO_KEY_NAME
};

// Kept by hand in the order of GamepadButton: index 10 is DpadUp, hence "dpad/up". A swapped entry
// would still compile and misname buttons both ways.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames = {
    "buttonSouth", "buttonEast",     "buttonWest",      "buttonNorth",  "select",
    "start",       "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder",
    "dpad/up",     "dpad/down",      "dpad/left",       "dpad/right",
};

constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames = {
    "leftStick/x", "leftStick/y", "rightStick/x", "rightStick/y", "leftTrigger", "rightTrigger",
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

template <class E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (EqualsIgnoreCase(names[i], name)) return static_cast<E>(i);
  return std::nullopt;
}
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Equal lengths are what make indexing b by a's length valid below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Key::Count, or another value outside the table, gives "?", which no key is named, so KeyFromName
// turns it back into nullopt.
std::string_view KeyName(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kKeyNames[static_cast<size_t>(i)] : std::string_view("?");
}
std::optional<Key> KeyFromName(std::string_view name) { return Find<Key>(kKeyNames, name); }

std::string_view GamepadButtonName(GamepadButton button) {
  int i = static_cast<int>(button);
  return i >= 0 && i < kGamepadButtonCount ? kButtonNames[static_cast<size_t>(i)] : std::string_view("?");
}
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  return Find<GamepadButton>(kButtonNames, name);
}

std::string_view GamepadAxisName(GamepadAxis axis) {
  int i = static_cast<int>(axis);
  return i >= 0 && i < kGamepadAxisCount ? kAxisNames[static_cast<size_t>(i)] : std::string_view("?");
}
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
  return Find<GamepadAxis>(kAxisNames, name);
}

}  // namespace engine
