#pragma once
// The interface's demonstration screen, built in code: every kind of element on one canvas (texts
// with and without rich text, buttons, a greyed-out button, a toggle, a slider, an input field, a
// scrolling list, a faded group, images with sprites and fills, a raw image, a custom mesh) and a
// line of text standing in the 3D world. "ui_demo" loads it; tests build it the same way.
namespace content {

inline constexpr const char* kUiDemoScene = "ui_demo";
inline constexpr int kUiDemoListRows = 12;

// Builds the screen into the current world.
void BuildUiDemo();

}  // namespace content
