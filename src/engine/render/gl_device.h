#pragma once
// OpenGL 3.3 core through libepoxy; needs a current context (the window's, or any other).
#include <functional>
#include <memory>
#include <string>

#include "engine/render/render_device.h"

namespace engine {

// `present` shows the finished frame (the window's buffer swap). Null with `error` set when the
// context lacks what we need or a shader of ours does not compile.
std::unique_ptr<RenderDevice> MakeGlDevice(std::function<void()> present, std::string* error = nullptr);

}  // namespace engine
