/*
 * Imitates a rendering device by bookkeeping alone: it counts draws, clears and passes, and stores
 * one clear colour for each target and one for the screen. Copies and post passes move that colour
 * along, and a read-back fills the output with it. Drawing leaves the colour as it was but marks
 * the target's content as changed.
 */
#include "engine/render/null_device.h"

#include "engine/render/canvas2d.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Marks a target as made on this device, so releasing it forgets its colour.
void Touch(RenderTexture* rt, uint32_t serial) {
  rt->deviceHandle = 1;
  rt->deviceSerial = serial;
  ++rt->contentVersion;
}
}  // namespace

void NullDevice::BeginFrame(int w, int h) {
  screenW_ = w;
  screenH_ = h;
  target_ = nullptr;
}

void NullDevice::Clear(bool color, bool, const Color& c) {
  ++stats_.clears;
  if (!color) return;
  if (target_) {
    clears_[target_] = c;
    Touch(target_, serial());
  } else {
    screenClear_ = c;
  }
}

void NullDevice::Draw(const DrawCommand& command) {
  int copies = 1;
  if (command.firstInstance >= 0) {
    // As the GL device does: a range outside the table is not drawn.
    if (command.instanceCount < 1 ||
        static_cast<size_t>(command.firstInstance) + static_cast<size_t>(command.instanceCount) > instanceCount_)
      return;
    // The range was checked before anything is counted: with a table of 10, first 8 and count 3
    // reach 11, and the draw leaves no trace in the statistics.
    copies = command.instanceCount;
  }
  ++stats_.drawCalls;
  if (command.mesh) {
    // Instances count in full: 12 triangles drawn 5 times add 60, yet only one draw call.
    stats_.triangles += command.mesh->triangleCount() * copies;
    // Stands in for an upload, so meshes carry a handle like on a real device.
    command.mesh->deviceHandle = 1;
    command.mesh->deviceSerial = serial();
    command.mesh->deviceVersion = command.mesh->version();
  }
  if (target_) Touch(target_, serial());
}

void NullDevice::DrawCanvas(const Canvas2D& canvas, int, int) {
  for (const auto& b : canvas.batches())
    if (b.indexCount) {
      ++stats_.drawCalls;
      ++stats_.uiBatches;
    }
}

Color NullDevice::ClearOf(RenderTexture* rt) const {
  if (!rt) return screenClear_;
  auto it = clears_.find(rt);
  // A target without a recorded clear reads as transparent black, while the screen starts as
  // opaque black.
  return it == clears_.end() ? Color(0, 0, 0, 0) : it->second;
}

void NullDevice::Copy(RenderTexture* src, RenderTexture* dst) {
  // Taken by value before the map is written, so source and destination may be the same target.
  Color c = ClearOf(src);
  if (dst) {
    clears_[dst] = c;
    Touch(dst, serial());
  } else {
    screenClear_ = c;
  }
}

void NullDevice::PostProcess(RenderTexture* src, RenderTexture* dst, const PostProcessProfile&, float) {
  ++stats_.postPasses;
  ++stats_.drawCalls;
  Copy(src, dst);
}

bool NullDevice::ReadPixels(RenderTexture* src, Texture2D& out) {
  int w = src ? src->width() : screenW_, h = src ? src->height() : screenH_;
  if (out.width() != w || out.height() != h) out.Reinitialize(w, h);
  out.Fill(ClearOf(src));
  return true;
}

void NullDevice::ReleaseMesh(Mesh& mesh) { mesh.deviceHandle = 0; }

void NullDevice::ReleaseRenderTexture(RenderTexture& rt) {
  // The map is keyed by address; a stale entry would give its colour to a later target created at
  // the same address.
  clears_.erase(&rt);
  rt.deviceHandle = 0;
}

}  // namespace engine
