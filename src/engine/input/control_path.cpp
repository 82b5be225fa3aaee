/*
 * Translates between binding path text and the ControlRef that stands for one key or gamepad
 * control. Parsing splits the device from the control, then tries the control's name against
 * buttons, axes and stick directions in turn; ControlPath goes through the same index ranges to
 * rebuild the text. Both directions depend on the limits in GamepadControl and on the order of the
 * direction table.
 */
#include "engine/input/control_path.h"

#include "engine/input/keys.h"

namespace engine {
namespace {
// Order matters: entry i becomes index kFirstDirection + i, and the code that reads a gamepad
// works out the stick and the sign from that offset. "rightStick/left" is entry 6, so its index is
// 26.
constexpr std::string_view kDirections[] = {"leftStick/up",    "leftStick/down",  "leftStick/left",
                                            "leftStick/right", "rightStick/up",   "rightStick/down",
                                            "rightStick/left", "rightStick/right"};
}  // namespace

std::optional<ControlRef> ParseControlPath(std::string_view path, std::string& error) {
  if (path.empty() || path.front() != '<') {
    error = "path '" + std::string(path) + "' does not start with a device, like <Gamepad>/";
    return std::nullopt;
  }
  size_t close = path.find('>');
  if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') {
    error = "path '" + std::string(path) + "' is not of the form <Device>/control";
    return std::nullopt;
  }
  std::string_view device = path.substr(1, close - 1);
  // For "<Gamepad>/" close + 2 equals the path's length, which substr accepts; the empty control
  // name is then looked up like any other.
  std::string_view control = path.substr(close + 2);
  if (EqualsIgnoreCase(device, "Keyboard")) {
    if (auto key = KeyFromName(control))
      return ControlRef{ControlDevice::Keyboard, static_cast<int>(*key), ControlKind::Button};
    error = "path '" + std::string(path) + "': the keyboard has no key '" + std::string(control) + "'";
    return std::nullopt;
  }
  if (EqualsIgnoreCase(device, "Gamepad")) {
    if (auto b = GamepadButtonFromName(control))
      return ControlRef{ControlDevice::Gamepad, static_cast<int>(*b), ControlKind::Button};
    if (auto a = GamepadAxisFromName(control)) {
      // A trigger keeps its axis index but gets the Button kind, so the kind cannot be worked out
      // from the index range alone.
      bool trigger = *a == GamepadAxis::LeftTrigger || *a == GamepadAxis::RightTrigger;
      return ControlRef{ControlDevice::Gamepad, GamepadControl::kFirstAxis + static_cast<int>(*a),
                        trigger ? ControlKind::Button : ControlKind::Axis};
    }
    for (int i = 0; i < 8; ++i)
      if (EqualsIgnoreCase(kDirections[i], control))
        return ControlRef{ControlDevice::Gamepad, GamepadControl::kFirstDirection + i, ControlKind::Button};
    if (EqualsIgnoreCase(control, "leftStick") || EqualsIgnoreCase(control, "rightStick") ||
        EqualsIgnoreCase(control, "dpad")) {
      error = "path '" + std::string(path) + "' names a two-axis control; bind one of its axes or directions";
      return std::nullopt;
    }
    error = "path '" + std::string(path) + "': the gamepad has no control '" + std::string(control) + "'";
    return std::nullopt;
  }
  error = "path '" + std::string(path) + "': unknown device <" + std::string(device) + ">";
  return std::nullopt;
}

std::string ControlPath(const ControlRef& c) {
  if (c.device == ControlDevice::Keyboard)
    return "<Keyboard>/" + std::string(KeyName(static_cast<Key>(c.index)));
  if (c.index < GamepadControl::kFirstAxis)
    return "<Gamepad>/" + std::string(GamepadButtonName(static_cast<GamepadButton>(c.index)));
  if (c.index < GamepadControl::kFirstDirection)
    return "<Gamepad>/" +
           std::string(GamepadAxisName(static_cast<GamepadAxis>(c.index - GamepadControl::kFirstAxis)));
  // The upper limit keeps the table index within 0..7; a larger index falls through to the "?"
  // text.
  if (c.index < GamepadControl::kCount)
    return "<Gamepad>/" + std::string(kDirections[c.index - GamepadControl::kFirstDirection]);
  return "<Gamepad>/?";
}

}  // namespace engine
