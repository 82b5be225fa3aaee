/*
 * Tracks the current device: a new one takes over, and destroying it brings back the one before.
 */
#include "engine/render/render_device.h"

#include <atomic>

namespace engine {
namespace {
RenderDevice* g_device = nullptr;
std::atomic<uint32_t> g_serial{1};
}  // namespace

RenderDevice::RenderDevice() : serial_(g_serial++), previous_(g_device) { g_device = this; }
RenderDevice::~RenderDevice() {
  // Destroying a device that is not current leaves the pointer alone.
  if (g_device == this) g_device = previous_;
}
RenderDevice* RenderDevice::Current() { return g_device; }

}  // namespace engine
