#pragma once
// The developer's gamepad and input test scene: the joystick names the platform reports, a log
// line for every gamepad button that goes down, a crate that Space throws down the world's z axis
// (R reloads the scene), the persistent gamepad switch object and the touch input placed from its
// template. "controls_demo" loads it; no screen of the game leads there.
namespace content {

inline constexpr const char* kControlsDemoScene = "controls_demo";

void BuildControlsDemo();

}  // namespace content
