#pragma once
// Binding paths: "<Gamepad>/buttonSouth", "<Gamepad>/leftStick/x", "<Gamepad>/leftStick/left",
// "<Keyboard>/leftArrow". A path names one control of one kind of device; every device of that
// kind feeds it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ControlDevice : unsigned char { Keyboard, Gamepad };

// Button-like controls (buttons, keys, triggers, stick directions) read 0..1 and can be pressed;
// axes (a stick's x or y) read -1..1.
enum class ControlKind : unsigned char { Button, Axis };

struct ControlRef {
  ControlDevice device = ControlDevice::Keyboard;
  int index = 0;  // a Key, or a gamepad control (see GamepadControl)
  ControlKind kind = ControlKind::Button;
  bool operator==(const ControlRef&) const = default;
};

// Gamepad controls: the buttons (GamepadButton order), then the axes (GamepadAxis order), then
// the eight stick directions.
namespace GamepadControl {
inline constexpr int kFirstAxis = 14;
inline constexpr int kFirstDirection = 20;  // leftStick up, down, left, right; rightStick the same
inline constexpr int kCount = 28;
}  // namespace GamepadControl

// One device an asset may be limited to: the keyboard, or the gamepad in a slot.
struct InputDevice {
  ControlDevice kind = ControlDevice::Gamepad;
  int slot = 0;
  bool operator==(const InputDevice&) const = default;
};

// Parses a binding path. On failure returns nothing and sets `error` to why.
std::optional<ControlRef> ParseControlPath(std::string_view path, std::string& error);
// The path that names the control, e.g. "<Gamepad>/dpad/left".
std::string ControlPath(const ControlRef& control);

}  // namespace engine
