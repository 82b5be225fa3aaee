#pragma once
// OpenGL 3.3 core through libepoxy; needs a current context (the window's).
#include <memory>
#include <string>

#include "engine/render/render_device.h"

namespace engine {

// Null with a log line when the context lacks what we need.
std::unique_ptr<RenderDevice> MakeGlDevice(std::string* error = nullptr);

}  // namespace engine
